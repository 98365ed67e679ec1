#include "kzDateEditLabel.h"
#include "kzDateEditLabel_p.h"

#include <kzDateEdit/platform/kzWindowSystem.h>

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>

#include <utility>

namespace kz {

TkzDateEditLabel::TkzDateEditLabel(QWidget *parent)
    : QWidget(parent)
{
}

void TkzDateEditLabel::SetText(const QString &Text)
{
    if (FText == Text)
        return;
    FText = Text;
    update();
}

// Any colour written, the default one too, replaces the palette's caption colours.
void TkzDateEditLabel::SetColor(TColor Color)
{
    if (FColor == Color && FColorSet)
        return;
    FColor = Color;
    FColorSet = true;
    update();
}

// A disabled control's captions read as the enabled ones.
QColor captionBackground(const QPalette &Palette)
{
    const QColor window = Palette.color(QPalette::Active, QPalette::Window);
    const QColor text = Palette.color(QPalette::Active, QPalette::WindowText);
    // A light palette's grey 239 window gives the captions' grey 228.
    constexpr double shade = 0.046;
    const auto mix = [](int from, int to) { return qRound(from + (to - from) * shade); };
    return QColor(mix(window.red(), text.red()), mix(window.green(), text.green()), mix(window.blue(), text.blue()));
}

namespace {

// What a caption's picture depends on.
struct CaptionKey
{
    QString text;
    QFont font;
    QSize size;
    QRgb background, ink, edge;
    qreal ratio;
    bool operator==(const CaptionKey &o) const
    {
        return text == o.text && size == o.size && background == o.background && ink == o.ink && edge == o.edge
               && ratio == o.ratio && font == o.font;
    }
};

size_t qHash(const CaptionKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, key.size.width(), key.size.height(), key.background, key.ink,
                      key.edge, key.ratio);
}

void drawCaption(QPainter &Painter, const QRect &Rect, const QString &Text, const QColor &Background, const QColor &Ink)
{
    Painter.fillRect(Rect, Background);
    ws::DrawFlatEdge(Painter, Rect);
    Painter.setPen(Ink);
    ws::DrawSingleLineText(Painter, Rect, Text);
}

// The picture of a caption, drawn once for every caption of every date edit that looks the
// same: a caption is opaque, so its picture is pixel for pixel what drawing it gives. The
// few captions a program shows are kept; should it show very many, the list starts over.
const QPixmap &captionPicture(const CaptionKey &key, const QColor &Background, const QColor &Ink)
{
    // Let go with the application, before the pixmaps' platform goes (a static destructor
    // would come after it).
    static QHash<CaptionKey, QPixmap> *pictureList = nullptr;
    if (!pictureList) {
        pictureList = new QHash<CaptionKey, QPixmap>;
        qAddPostRoutine([] { delete std::exchange(pictureList, nullptr); });
    }
    QHash<CaptionKey, QPixmap> &pictures = *pictureList;
    if (const auto kept = pictures.constFind(key); kept != pictures.constEnd())
        return *kept;
    if (pictures.size() >= 256)
        pictures.clear();
    QPixmap picture(key.size * key.ratio);
    picture.setDevicePixelRatio(key.ratio);
    QPainter painter(&picture);
    painter.setFont(key.font);
    drawCaption(painter, QRect(QPoint(), key.size), key.text, Background, Ink);
    painter.end();
    return *pictures.insert(key, picture);
}

} // namespace

void paintCaption(QPainter &Painter, const QRect &Rect, const QString &Text, const QColor &Background,
                  const QPalette &Palette)
{
    paintCaptionInInk(Painter, Rect, Text, Background,
                      ReadableTextColor(Background, Palette.color(QPalette::Active, QPalette::WindowText)));
}

void paintCaptionInInk(QPainter &Painter, const QRect &Rect, const QString &Text, const QColor &Background,
                       const QColor &Ink)
{
    if (Rect.isEmpty())
        return;
    const CaptionKey key{Text, Painter.font(), Rect.size(), Background.rgba(), Ink.rgba(),
                         QApplication::palette().color(QPalette::Mid).rgba(), Painter.device()->devicePixelRatio()};
    Painter.drawPixmap(Rect.topLeft(), captionPicture(key, Background, Ink));
}

void TkzDateEditLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor background = FColorSet ? ToQColor(FColor) : captionBackground(palette());
    if (!FkzDate) {
        painter.fillRect(rect(), background);
        return;
    }
    painter.setFont(font());
    paintCaption(painter, rect(), FText, background, palette());
}

} // namespace kz
