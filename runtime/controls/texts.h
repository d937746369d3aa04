#pragma once

#include <string>
#include <string_view>

namespace runtime {

// The text of a control as the form's code knows it: UTF-16 code units.
using Text = std::u16string;
using TextView = std::u16string_view;

// The text of a number, as writeNumber() writes it.
Text numberText(double value);

// "Дискриминанта: 100\r\nКорените на системата са:\r\n" as a voice should
// read it: "Дискриминанта: 100. Корените на системата са:", one sentence a
// line, so that it pauses between them.
Text sentences(TextView text);

// The text of a box of several lines. Such a box shows its lines ended by
// LF alone (Qt's editor and the page's <textarea> alike) where the form
// wrote them ended by CR LF: while it shows what the last write made of it,
// the form reads back exactly what it wrote; once the user has changed it,
// what it shows, each line ended by CR LF.
class WrittenText {
public:
    // After a write: the text written, and what the box shows for it.
    void written(TextView text, Text shown);
    // What the form reads while the box shows `shown`.
    Text read(Text shown) const;

private:
    Text written_;
    Text shown_;
};

} // namespace runtime
