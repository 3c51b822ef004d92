// Paints a prepared page: the one way onto a screen, a printer, a PDF or an image.
#pragma once

#include "platform/report/prepared_pages.h"
#include "platform/report/typesetter.h"

namespace zolmar {

class PagePainter {
public:
    explicit PagePainter(const PreparedPages& pages) : pages_(pages) {}

    // The paper's corner is the painter's origin.
    void Paint(QPainter& painter, const PreparedPage& page, double dotsPerMillimetre);

private:
    void PaintText(QPainter& painter, const PageItem& item);

    const PreparedPages& pages_;
    Typesetter typesetter_;
};

}  // namespace zolmar
