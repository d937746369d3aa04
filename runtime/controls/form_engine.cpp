/*
 * Binds each button of an array, by its index, to one handler, so each of its clicks reaches the
 * handler through deliver().
 */
#include "runtime/controls/form_engine.h"

namespace runtime {

void FormEngine::onClick(std::string_view array, ClickHandler handler)
{
    forEachElement(array, [&](const std::string& button, int index) {
        return onClickOf(button, [this, handler, index] {
            deliver(*this, [&] { handler(static_cast<std::int16_t>(index)); });
        });
    });
}

} // namespace runtime
