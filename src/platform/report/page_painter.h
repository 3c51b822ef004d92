// Paints a prepared page: the one way onto a screen, a printer, a PDF or an image.
#pragma once

#include "platform/report/prepared_pages.h"
#include "platform/report/typesetter.h"

namespace zolmar {

class PagePainter {
public:
    explicit PagePainter(const PreparedPages& pages) : PagePainter(pages.Styles, pages.Pictures) {}
    // Of pages whose items name these styles and pictures.
    PagePainter(const std::vector<ViewStyle>& styles, const std::vector<QImage>& pictures)
        : styles_(styles), pictures_(pictures) {}

    // The paper's corner is the painter's origin.
    void Paint(QPainter& painter, const PreparedPage& page, double dotsPerMillimetre);

private:
    void PaintText(QPainter& painter, const PageItem& item);

    const std::vector<ViewStyle>& styles_;
    const std::vector<QImage>& pictures_;
    Typesetter typesetter_;
};

}  // namespace zolmar
