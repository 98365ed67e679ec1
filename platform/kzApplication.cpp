/*
 * Sends message boxes through one replaceable handler and ends exceptions at event delivery: an
 * abort quietly, a standard exception with a message. The handler is a function's static variable,
 * so it needs no application object.
 */
#include "kzApplication.h"

#include "kzAbort.h"

#include <QMessageBox>

#include <exception>

namespace kz {

namespace {

int showMessageBox(const QString &text, const QString &caption, int flags)
{
    QMessageBox box(flags & MB_ICONINFORMATION ? QMessageBox::Information : QMessageBox::NoIcon, caption, text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
    // OK is the sole button, so closing the box in another way counts as OK too.
    return IDOK;
}

TMessageBoxHandler &messageBoxHandler()
{
    static TMessageBoxHandler handler = showMessageBox;
    return handler;
}

} // namespace

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

int TApplication::MessageBox(const QString &Text, const QString &Caption, int Flags)
{
    return messageBoxHandler()(Text, Caption, Flags);
}

TMessageBoxHandler TApplication::SetMessageBoxHandler(TMessageBoxHandler Handler)
{
    TMessageBoxHandler previous = messageBoxHandler();
    // Calling an empty std::function throws, so the default takes its place.
    messageBoxHandler() = Handler ? std::move(Handler) : TMessageBoxHandler(showMessageBox);
    return previous;
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const EAbort &) {
        return true;
    } catch (const std::exception &error) {
        MessageBox(QString::fromUtf8(error.what()), applicationDisplayName(), MB_OK);
        return true;
    }
}

} // namespace kz
