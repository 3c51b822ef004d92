// Pages and pictures as image files.
#pragma once

#include "platform/report/page_painter.h"

namespace zolmar {

// `format` is "PNG", "BMP", "JPEG" or "GIF".
QByteArray EncodeImage(const QImage& image, QByteArrayView format);

QImage RenderPage(const PreparedPages& pages, int index);

}  // namespace zolmar
