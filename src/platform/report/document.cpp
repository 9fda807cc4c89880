#include "document.h"

namespace report {

void translate(Item& item, QPointF by) {
    std::visit(
        [&](auto& i) {
            if constexpr (std::is_same_v<std::decay_t<decltype(i)>, LineItem>)
                i.line.translate(by);
            else
                i.rect.translate(by);
        },
        item);
}

}  // namespace report
