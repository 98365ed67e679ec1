// The yardstick of the start-up benchmark: a minimal Qt program showing one window with a
// button and Qt's own date edit, the size of the demonstration form.
#include <QApplication>
#include <QDateEdit>
#include <QPushButton>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Reference"));
    window.resize(284, 112);
    auto *button = new QPushButton(QStringLiteral("Button1"), &window);
    button->setGeometry(8, 8, 75, 25);
    auto *date = new QDateEdit(QDate::currentDate(), &window);
    date->move(20, 40);
    window.show();
    return app.exec();
}
