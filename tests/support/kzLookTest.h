#pragma once

#include "kzContrast.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// A fixture run under the light and under the dark look (the parameter: dark), the look set
// before the fixture's own set-up and given up after its tear-down.
template <class Fixture>
class UnderLook : public Fixture, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        m_look.emplace(this->GetParam());
        Fixture::SetUp();
    }

private:
    std::optional<ApplicationLook> m_look;
};

inline std::string lookName(const ::testing::TestParamInfo<bool> &info)
{
    return info.param ? "Dark" : "Light";
}
