// SPDX-License-Identifier: GPL-3.0-or-later
#include "designjson.h"

#include <cstdio>

namespace web
{
namespace
{

// Writes a form's design as JSON by appending to one string. designJson writes the form's own
// fields, then one object per control through appendRow. Commas need no shared state: appendField
// and the row loop decide by the last character written. Strings must be non-null and free of
// control characters such as line breaks, since only quotes and backslashes are escaped here;
// UTF-8 bytes pass through unchanged.
void appendString(std::string &out, const char *text)
{
    out += '"';
    for (const char *c = text; *c != '\0'; ++c) {
        if (*c == '"' || *c == '\\') {
            out += '\\';
        }
        out += *c;
    }
    out += '"';
}

// Design values are whole pixels or simple fractions: %.17g writes them exactly.
void appendNumber(std::string &out, double value)
{
    // The longest finite result has 24 characters, as in -1.7976931348623157e+308, so 32 leave
    // room for the terminator.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    out += buffer;
}

void appendField(std::string &out, const char *key)
{
    // out must not be empty, as back() reads its last character. A text value that ends in a
    // bracket causes no mix-up, because its closing quote comes last.
    if (out.back() != '{' && out.back() != '[') {
        out += ',';
    }
    appendString(out, key);
    out += ':';
}

// For the key "size" and the values 10 and 20.5 this appends "size":[10,20.5], after a comma if a
// field came before.
void appendNumbers(std::string &out, const char *key, std::initializer_list<double> values)
{
    appendField(out, key);
    out += '[';
    bool first = true;
    for (double v : values) {
        if (!first) {
            out += ',';
        }
        first = false;
        appendNumber(out, v);
    }
    out += ']';
}

void appendRow(std::string &out, const runtime::ControlDesign &row)
{
    out += '{';
    appendField(out, "kind");
    // The enum goes out as its number, so reordering runtime::Kind changes the JSON.
    appendNumber(out, double(row.kind));
    appendField(out, "name");
    appendString(out, row.name);
    appendField(out, "index");
    appendNumber(out, row.index);
    appendField(out, "container");
    appendString(out, row.container);
    appendNumbers(out, "box", {row.box.left, row.box.top, row.box.width, row.box.height});
    appendNumbers(out, "segment", {row.segment.x1, row.segment.y1, row.segment.x2, row.segment.y2});
    appendField(out, "caption");
    appendString(out, row.caption);
    appendField(out, "back");
    // Colours go out as stored: kSystem and kNone stay plain numbers, and bgr is not applied.
    appendNumber(out, row.backColor);
    appendField(out, "fore");
    appendNumber(out, row.foreColor);
    appendField(out, "points");
    appendNumber(out, row.font.points);
    appendField(out, "bold");
    out += row.font.bold ? "true" : "false";
    appendField(out, "align");
    appendNumber(out, double(row.alignment));
    appendField(out, "borderWidth");
    appendNumber(out, row.borderWidth);
    appendField(out, "dashed");
    out += row.dashed ? "true" : "false";
    appendField(out, "items");
    appendString(out, row.listItems);
    appendField(out, "selected");
    out += row.selected ? "true" : "false";
    appendField(out, "spokenName");
    appendString(out, row.spoken.name);
    appendField(out, "spokenDescription");
    appendString(out, row.spoken.description);
    out += '}';
}

} // namespace

std::string designJson(const runtime::FormDesign &design)
{
    std::string out = "{";
    appendField(out, "name");
    appendString(out, design.name);
    appendField(out, "caption");
    appendString(out, design.caption);
    appendNumbers(out, "size", {double(design.width), double(design.height)});
    appendField(out, "back");
    appendNumber(out, design.backColor);
    appendField(out, "controls");
    out += '[';
    for (const runtime::ControlDesign &row : design.controls) {
        // Each finished row ends in a closing brace, so an opening bracket stands last only before
        // the first row.
        if (out.back() != '[') {
            out += ',';
        }
        appendRow(out, row);
    }
    out += "]}";
    return out;
}

} // namespace web
