#pragma once

#include <QWidget>

namespace Widgets {

// A horizontal audio-level bar of short segments: green up to 70 % of the limit, yellow to
// 90 %, red beyond.
class LevelIndicatorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LevelIndicatorWidget(QWidget* parent = nullptr);

public slots:
    void onSignalLevelNormChanged(double value);
    void onSignalLevelAbsChanged(long abs_value);
    void onSignalLimitAbsChanged(long abs_limit);

protected:
    virtual void drawSegments(QPainter& painter, int height, int offset, int width, QColor colour);
    void paintEvent(QPaintEvent* event) override;

private:
    int m_LimitAbs = 100;
    int m_LevelAbs = 0;
    int m_GreenWidth = 0;
    int m_YellowWidth = 0;
    int m_RedWidth = 0;
};

} // namespace Widgets
