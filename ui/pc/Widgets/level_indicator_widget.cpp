/*
 * Turns audio levels into the pixel widths of three colour zones and paints them. An absolute
 * level is divided by the limit and passed to the normalised slot, which computes the widths and
 * requests a repaint; painting only reads them. The widths follow the widget's size at that
 * moment, so a new size counts from the next level on.
 */
#include "Widgets/level_indicator_widget.h"

#include <QPainter>

namespace Widgets {

namespace {

const double KGreenEnd = 0.7;
const double KYellowEnd = 0.9;
// Segments three pixels wide start every five pixels, which leaves gaps of two.
const int KSegmentWidth = 3;
const int KSegmentStep = 5;

} // namespace

LevelIndicatorWidget::LevelIndicatorWidget(QWidget* parent)
    : QWidget(parent)
{
}

void LevelIndicatorWidget::onSignalLimitAbsChanged(long abs_limit)
{
    m_LimitAbs = int(abs_limit);
    // Measures the last level against the new limit: level 50 drops from 0.5 to 0.25 when the
    // limit goes from 100 to 200.
    onSignalLevelAbsChanged(m_LevelAbs);
}

void LevelIndicatorWidget::onSignalLevelAbsChanged(long abs_value)
{
    m_LevelAbs = int(abs_value);
    // Without a positive limit there is no ratio; the level is stored and the bar stays as it was.
    if (m_LimitAbs > 0)
        onSignalLevelNormChanged(double(m_LevelAbs) / double(m_LimitAbs));
}

void LevelIndicatorWidget::onSignalLevelNormChanged(double value)
{
    const double w = width();
    if (value <= KGreenEnd) {
        m_GreenWidth = int(w * value);
        m_YellowWidth = 0;
        m_RedWidth = 0;
    } else if (value <= KYellowEnd) {
        m_GreenWidth = int(w * KGreenEnd);
        // At width 200 and value 0.8, green gets 140 pixels and yellow 20.
        m_YellowWidth = int(w * (value - KGreenEnd));
        m_RedWidth = 0;
    } else {
        m_GreenWidth = int(w * KGreenEnd);
        m_YellowWidth = int(w * (KYellowEnd - KGreenEnd));
        // Above the limit the red zone runs past the widget's edge; the painter clips it.
        m_RedWidth = int(w * (value - KYellowEnd));
    }
    update();
}

void LevelIndicatorWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    const int h = height();
    if (m_GreenWidth > 0)
        drawSegments(painter, h, 0, m_GreenWidth, Qt::darkGreen);
    if (m_YellowWidth > 0)
        drawSegments(painter, h, m_GreenWidth, m_YellowWidth, Qt::yellow);
    if (m_RedWidth > 0)
        drawSegments(painter, h, m_GreenWidth + m_YellowWidth, m_RedWidth, Qt::red);
}

void LevelIndicatorWidget::drawSegments(QPainter& painter, int height, int offset, int width, QColor colour)
{
    painter.setBrush(QBrush(colour, Qt::SolidPattern));
    painter.setPen(colour);
    // The last segment may reach two pixels into the next zone, whose first segment is painted
    // later and covers them.
    for (int x = offset; x < offset + width; x += KSegmentStep)
        // The pen's outline adds a pixel to each side's end.
        painter.drawRect(x, 0, KSegmentWidth - 1, height - 1);
}

} // namespace Widgets
