/*
 * Tells whether a text holds both a webcollab opening tag, with or without attributes, and a
 * closing tag, in upper or lower case.
 */
#include <Orq/Webcollab/WebcollabControllerNew.h>

namespace Orq {
namespace Webcollab {

bool WebcollabControllerNew::containsShareTags(const QString& text)
{
    return text.contains(QLatin1String("<webcollab"), Qt::CaseInsensitive)
        && text.contains(QLatin1String("</webcollab>"), Qt::CaseInsensitive);
}

} // namespace Webcollab
} // namespace Orq
