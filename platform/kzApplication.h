#pragma once

#include <kzDateEdit/platform/kzplatform_export.h>

#include <QApplication>

#include <functional>

namespace kz {

// Message box flags, as the library passes them.
inline constexpr int MB_OK = 0x00;
inline constexpr int MB_ICONINFORMATION = 0x40;
inline constexpr int IDOK = 1;

// Shows a message box and returns the button pressed.
using TMessageBoxHandler = std::function<int(const QString &Text, const QString &Caption, int Flags)>;

// The application object. Every message box of the library goes through MessageBox,
// which works whether or not the application is a TApplication.
class KZPLATFORM_EXPORT TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);

    // Shows a modal message box through the current handler (by default a QMessageBox).
    static int MessageBox(const QString &Text, const QString &Caption, int Flags);

    // Replaces the handler, for example with a recorder in tests; returns the previous one.
    // An empty handler restores the default.
    static TMessageBoxHandler SetMessageBoxHandler(TMessageBoxHandler Handler);

    // Delivers the event; a silent abort ends it quietly, any other exception is reported
    // in a message box, as a message loop does.
    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace kz
