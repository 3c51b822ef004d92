// Shows prepared pages one under another. Only those in view are unpacked and painted.
#pragma once

#include <QAbstractScrollArea>

#include "platform/report/page_painter.h"

namespace zolmar {

class PageView final : public QAbstractScrollArea {
public:
    // What the mouse does: drag the pages, zoom (out with the right button), copy the texts in a
    // rectangle, or point at something for OnPick.
    enum class Tool { Hand, Zoom, CopyText, Pick };

    // `pages` must outlive the view.
    explicit PageView(const PreparedPages& pages);

    // After a scroll or a zoom.
    std::function<void()> OnMoved;
    // The point is in millimetres on that page.
    std::function<void(int page, QPointF point)> OnPick;

    // To be called when the pages have changed.
    void Reload();
    void SetTool(Tool tool);
    // 1 is the paper's own size.
    double Zoom() const { return zoom_; }
    void SetZoom(double zoom);
    void FitWidth();
    // Fits the width when the page is wider than the view.
    void ShrinkToWidth();
    void FitPage();
    int CurrentPage() const { return currentPage_; }
    void GoTo(int page, double top = 0);
    // Marks a box and brings it into view; page -1 marks nothing.
    void Highlight(int page, const QRectF& box);
    // Where a point of a page is in the viewport.
    QPointF ToViewport(int page, QPointF point) const;

private:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    double Scale() const;  // pixels to a millimetre
    int Pitch() const;     // pixels from one page's top to the next's
    int PageAt(double y) const;
    QPointF ToPage(int page, QPointF point) const;
    void SetRanges();
    void SetCurrentPage(int page);
    void ZoomAround(QPointF anchor, double zoom);
    void PaintPage(QPainter& painter, int page);
    void CopyHighlighted() const;

    const PreparedPages& pages_;
    PagePainter pagePainter_;
    Tool tool_ = Tool::Hand;
    double zoom_ = 1;
    int currentPage_ = 0;
    int highlightedPage_ = -1;
    QRectF highlight_;
    QPointF pressed_;
};

}  // namespace zolmar
