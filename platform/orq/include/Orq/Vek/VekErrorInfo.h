#pragma once

#include <QMetaType>
#include <QString>

namespace Orq {
namespace Vek {

// What the server platform said when it refused a request.
struct VekErrorInfo
{
    QString message;
    int code = 0;
};

} // namespace Vek
} // namespace Orq

Q_DECLARE_METATYPE(Orq::Vek::VekErrorInfo)
