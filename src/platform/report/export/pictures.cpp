/*
 * Turns a prepared page into a bitmap and a bitmap into the bytes of an image file. RenderPage
 * draws at 150 dots an inch, and EncodeImage takes that image, or another, and encodes it in
 * memory. GIF goes through giflib with a fixed palette, and the other formats go to Qt's own
 * writers. An encoder that fails ends in an Error, so no partial bytes are returned.
 */
#include "platform/report/export/pictures.h"

#include <gif_lib.h>

#include <QBuffer>
#include <QPainter>

#include "platform/runtime/errors.h"

namespace zolmar {
namespace {

constexpr double kDotsPerMillimetre = 150 / kMillimetresPerInch;
constexpr int kJpegQuality = 95;

// A colour cube, and greys for the edges of letters.
QList<QRgb> GifPalette() {
    QList<QRgb> palette;
    // Six levels a channel, 51 apart: step 43 gives 43 / 36 = 1, 43 / 6 % 6 = 1 and 43 % 6 = 1, so
    // rgb(51, 51, 51).
    for (int step = 0; step < 216; ++step) palette << qRgb(step / 36 * 51, step / 6 % 6 * 51, step % 6 * 51);
    // The 40 entries left run from 6 to 240, which fills the 256 colours that the GIF map
    // declares.
    for (int grey = 6; palette.size() < 256; grey += 6) palette << qRgb(grey, grey, grey);
    return palette;
}

bool WriteGif(const QImage& image, QIODevice& out) {
    const QList<QRgb> palette = GifPalette();
    QImage indexed = image.convertToFormat(QImage::Format_Indexed8, palette);
    std::vector<GifColorType> colors;
    for (const QRgb color : palette)
        colors.push_back({GifByteType(qRed(color)), GifByteType(qGreen(color)), GifByteType(qBlue(color))});
    const ColorMapObject map{.ColorCount = 256, .BitsPerPixel = 8, .Colors = colors.data()};

    // Without captures the lambda converts to giflib's callback type, so the device comes back
    // through UserData. A failed write returns -1, which differs from `count` and makes giflib
    // report the error.
    const OutputFunc write = [](GifFileType* gif, const GifByteType* bytes, int count) {
        auto* device = static_cast<QIODevice*>(gif->UserData);
        return static_cast<int>(device->write(reinterpret_cast<const char*>(bytes), count));
    };
    GifFileType* gif = EGifOpen(&out, write, nullptr);
    if (!gif) return false;
    bool written = EGifPutScreenDesc(gif, image.width(), image.height(), 8, 0, &map) &&
                   EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr);
    for (int y = 0; written && y < image.height(); ++y)
        written = EGifPutLine(gif, indexed.scanLine(y), image.width());
    // Closing comes first in the condition, so the encoder is released even when a line failed,
    // and a failure to close counts too.
    return EGifCloseFile(gif, nullptr) && written;
}

}  // namespace

QByteArray EncodeImage(const QImage& image, QByteArrayView format) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const bool written = format == "GIF"
                             ? WriteGif(image, buffer)
                             : image.save(&buffer, format.data(), format == "JPEG" ? kJpegQuality : -1);
    if (!written) throw Error("No se pudo generar la imagen " + QString::fromLatin1(format));
    return buffer.data();
}

QImage RenderPage(const PreparedPages& pages, int index) {
    // A page of 210 × 297 mm becomes 1240 × 1754 dots.
    QImage image((QSizeF(pages.Paper.width, pages.Paper.height) * kDotsPerMillimetre).toSize(),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(kDotsPerMillimetre * 1000));
    image.setDotsPerMeterY(image.dotsPerMeterX());
    // A new QImage holds undefined pixels, and the painter covers only what the page draws.
    image.fill(Qt::white);
    QPainter painter(&image);
    PagePainter(pages).Paint(painter, pages.Page(index), kDotsPerMillimetre);
    // The painter must let go of the image before it is returned.
    painter.end();
    return image;
}

}  // namespace zolmar
