#include "runtime/web/page_engine.h"

#include <emscripten/emscripten.h>

#include <string>
#include <utility>

// What page.js gives the engine. Boxes and buttons are known by a handle,
// texts pass as UTF-16 (the page's and the form's own) or UTF-8.
extern "C" {
int page_box(const char* id);
int page_read(int box);
void page_copy_read(char16_t* into);
void page_write(int box, const char16_t* text, int length);
void page_lock(int box, bool locked);
int page_button(const char* id, int handle);
void page_take_input();
void page_speak(const char16_t* text, int length);
void page_report(const char* text);
void page_fail();
}

namespace runtime::web {

namespace {

int size(TextView text)
{
    return static_cast<int>(text.size());
}

// An <input> or a <textarea>, whose lines come back ended by LF alone.
class ElementBox final : public runtime::TextBox {
public:
    explicit ElementBox(int handle) : handle_(handle) {}

    Text text() const override { return written_.read(read()); }

    void setText(TextView text) override
    {
        page_write(handle_, text.data(), size(text));
        written_.written(text, read());
    }

    void setLocked(bool locked) override { page_lock(handle_, locked); }

private:
    Text read() const
    {
        Text text(static_cast<std::size_t>(page_read(handle_)), u'\0');
        page_copy_read(text.data());
        return text;
    }

    int handle_;
    WrittenText written_;
};

} // namespace

runtime::TextBox* Page::textBox(std::string_view name)
{
    const int handle = page_box(std::string(name).c_str());
    if (handle == 0)
        return nullptr;
    return boxes_.emplace_back(std::make_unique<ElementBox>(handle)).get();
}

bool Page::onClickOf(std::string_view button, std::function<void()> click)
{
    if (!page_button(std::string(button).c_str(), static_cast<int>(clicks_.size())))
        return false;
    clicks_.push_back(std::move(click));
    return true;
}

void Page::click(int button)
{
    if (button >= 0 && button < static_cast<int>(clicks_.size()))
        clicks_[static_cast<std::size_t>(button)]();
}

void Page::report(const RunTimeError& error)
{
    page_report(reportText(error).c_str());
}

void Page::speak(TextView sentences)
{
    page_speak(sentences.data(), size(sentences));
}

Page& page()
{
    static Page page;
    return page;
}

void takeInput()
{
    page_take_input();
}

void fail()
{
    page_fail();
}

} // namespace runtime::web

// A click from the page. No C++ exception goes on into the page's script:
// a run-time error is reported by deliver(), anything else ends the program
// with the page saying so.
extern "C" EMSCRIPTEN_KEEPALIVE void page_click(int button)
{
    try {
        runtime::web::page().click(button);
    } catch (...) {
        page_fail();
    }
}
