#pragma once

#include "Utils/Shell/help_interface.h"

#include <QQuickView>

namespace Utils {

// The base of the QML windows: a view on the shared engine that the Help action can ask for its
// help context.
class QmlHelpInterface : public QQuickView, public HelpInterface
{
    Q_OBJECT
public:
    explicit QmlHelpInterface(QWindow* parent);
};

} // namespace Utils
