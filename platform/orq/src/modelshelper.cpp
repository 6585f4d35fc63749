#include <Orq/Models/Helper.h>

#include <atomic>

namespace Orq {
namespace Models {

namespace {
std::atomic<bool> g_FuriganaSelected{false};
}

bool Helper::furiganaSelected(const QVariant&)
{
    return g_FuriganaSelected.load();
}

void Helper::setFuriganaSelected(bool selected)
{
    g_FuriganaSelected.store(selected);
}

} // namespace Models
} // namespace Orq
