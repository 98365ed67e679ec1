# A widget plugin of PyQt6's uic. A .ui form names the controls with their C++ namespace,
# kz::TkzDateEdit, and their enumerations' members as kz::desYearMonthDay; uic takes a
# scoped name from a plugin's module only, here the module kzdateedit (whose `kz` holds the
# members).
pluginType = MODULE


def moduleInformation():
    return "kzdateedit", ("kz.TkzDateEdit", "kz.TkzDateEditPicker", "kz.TkzDatePeriodPicker", "kz.TkzCompanyCalendarEdit",
                          "kz")
