#pragma once

#include "declarative_base_positioner.h"

// Lays its children out left to right, wrapping into rows at its width, with every row centred.
class CenteredFlow : public DeclarativeBasePositioner
{
    Q_OBJECT
public:
    explicit CenteredFlow(QQuickItem* parent = nullptr);

protected:
    void positionChildren(QSizeF* contentSize) override;
};
