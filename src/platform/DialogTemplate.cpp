/*
 * Builds the fixed description of a dialog through chained calls. Each control method picks a
 * kind, packs the position into a DlgRect and passes both to Add, which appends one
 * ControlTemplate. Every call returns the same template, so a whole dialog can be written as one
 * expression. The order of the calls matters, because it becomes the order of the controls and
 * with it the tab order.
 */
#include "platform/DialogTemplate.h"

#include <utility>

DialogTemplate::DialogTemplate(int id, QString caption, int cx, int cy)
    : m_Id(id), m_Caption(std::move(caption)), m_Width(cx), m_Height(cy) {}

// Sets the font of the whole dialog, so its place in the chain does not matter and a later call
// replaces an earlier one.
DialogTemplate& DialogTemplate::Font(QString face, int pointSize) {
    m_FontFace = std::move(face);
    m_FontPointSize = pointSize;
    return *this;
}

// Ids are not checked for duplicates, as many labels may share IDC_STATIC. A control's index in
// this list is the place by which observers are told of it.
DialogTemplate& DialogTemplate::Add(ControlKind kind, int id, QString text, DlgRect rect, unsigned style) {
    m_Controls.push_back(ControlTemplate{id, kind, std::move(text), rect, style});
    return *this;
}

DialogTemplate& DialogTemplate::Label(int id, QString text, int x, int y, int cx, int cy, unsigned style) {
    return Add(ControlKind::Static, id, std::move(text), {x, y, cx, cy}, style);
}

DialogTemplate& DialogTemplate::GroupBox(int id, QString text, int x, int y, int cx, int cy, unsigned style) {
    return Add(ControlKind::GroupBox, id, std::move(text), {x, y, cx, cy}, style);
}

DialogTemplate& DialogTemplate::Edit(int id, int x, int y, int cx, int cy, unsigned style) {
    // An edit starts without text; the template has no parameter for it.
    return Add(ControlKind::Edit, id, QString(), {x, y, cx, cy}, style);
}

DialogTemplate& DialogTemplate::CheckBox(int id, QString text, int x, int y, int cx, int cy, unsigned style) {
    return Add(ControlKind::CheckBox, id, std::move(text), {x, y, cx, cy}, style);
}

DialogTemplate& DialogTemplate::Button(int id, QString text, int x, int y, int cx, int cy, unsigned style) {
    return Add(ControlKind::PushButton, id, std::move(text), {x, y, cx, cy}, style);
}

DialogTemplate& DialogTemplate::DefButton(int id, QString text, int x, int y, int cx, int cy, unsigned style) {
    // The flag is added to the caller's style, so kDisabled (0x4) gives 0x2004 and is kept.
    return Add(ControlKind::PushButton, id, std::move(text), {x, y, cx, cy}, style | Style::kDefaultButton);
}

DialogTemplate& DialogTemplate::AddButton(int id, QString text, int x, int y, int cx, int cy, unsigned style) {
    return Add(ControlKind::PushButton, id, std::move(text), {x, y, cx, cy}, style | Style::kAdds);
}

DialogTemplate& DialogTemplate::Combo(int id, int x, int y, int cx, int cy, unsigned style) {
    return Add(ControlKind::ComboBox, id, QString(), {x, y, cx, cy}, style);
}

DialogTemplate& DialogTemplate::ListBox(int id, int x, int y, int cx, int cy, unsigned style) {
    return Add(ControlKind::ListBox, id, QString(), {x, y, cx, cy}, style);
}

DialogTemplate& DialogTemplate::ListView(int id, int x, int y, int cx, int cy, unsigned style) {
    return Add(ControlKind::ListView, id, QString(), {x, y, cx, cy}, style);
}

DialogTemplate& DialogTemplate::Progress(int id, int x, int y, int cx, int cy, unsigned style) {
    return Add(ControlKind::ProgressBar, id, QString(), {x, y, cx, cy}, style);
}

DialogTemplate& DialogTemplate::DatePicker(int id, int x, int y, int cx, int cy, unsigned style) {
    return Add(ControlKind::DatePicker, id, QString(), {x, y, cx, cy}, style);
}
