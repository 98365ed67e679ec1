// The demonstration program: one form with a button and a picker.
#include "Unit1.h"

#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/platform/kzApplication.h>

#include <QFont>

int main(int argc, char **argv)
{
    kz::TApplication application(argc, argv);
    // A Japanese business program keeps its era entry on a desktop set to another language.
    kz::UseJapaneseEras();
    // The form's font by another name: a Japanese Gothic font of this system.
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"),
                               {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP")});
    // The main form's own window carries the task-bar button, as every Qt main window does.
    TForm1 form;
    Form1 = &form;
    form.show();
    return application.exec();
}
