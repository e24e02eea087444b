#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTextCursor>
#include <algorithm>

#include "gui/Artwork.h"
#include "gui/ControlAdapter.h"
#include "gui/ListAdapters.h"
#include "gui/ShortenedComboBox.h"
#include "platform/ControlState.h"
#include "platform/Dialog.h"
#include "platform/DialogDriver.h"
#include "platform/DialogObserver.h"
#include "platform/PickedYears.h"
#include "platform/ProgramIcon.h"

namespace {

// A line edit's limit when the dialog sets none.
constexpr int kUnlimitedLineEdit = 32767;
const QString kDefaultDateFormat = QStringLiteral("dd/MM/yyyy");

// Sends what the user types into the line to the dialog as the control's text.
void ConnectTyping(QLineEdit* line, const ControlAdapter::Link& link) {
    QObject::connect(line, &QLineEdit::textEdited, link.receiver,
                     [link](const QString& text) { link.act([&](DialogDriver& d) { d.Type(link.id, text); }); });
}

// ---- Static: a label, or the program's icon.

// Labels show "&x" as an underlined x and "&&" as one ampersand; a QLabel without a buddy shows the
// marks themselves, so they are taken out.
QString WithoutMnemonics(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        plain += text[i];
    }
    return plain;
}

class LabelAdapter : public ControlAdapter {
public:
    QWidget* Create(const ControlTemplate& control, QWidget* container, const Host& host) const override {
        auto* label = new QLabel(container);
        if (control.id == IDC_PROGRAM_ICON) {
            const QRect rect = ToPixels(control.rect, host.units);
            label->setPixmap(QPixmap::fromImage(ProgramIcon(std::min(rect.width(), rect.height()))));
            label->setAlignment(Qt::AlignCenter);
            return label;
        }
        label->setWordWrap(true);
        label->setAlignment(AlignmentOf(control.style) | Qt::AlignTop);
        return label;
    }
    void Sync(QWidget* widget, const ControlTemplate& control, const ControlState& state, unsigned changes,
              const Host&) const override {
        if ((changes & ControlChange::kText) && control.id != IDC_PROGRAM_ICON)
            static_cast<QLabel*>(widget)->setText(WithoutMnemonics(state.text));
    }
};
const LabelAdapter kLabel;

// ---- GroupBox: a titled frame.

class FrameAdapter : public ControlAdapter {
public:
    QWidget* Create(const ControlTemplate&, QWidget* container, const Host&) const override {
        auto* frame = new QGroupBox(container);
        // Frames stay behind the controls they surround, wherever the template lists them: a widget
        // made later stands above it, and one made earlier is lowered under it now.
        frame->lower();
        return frame;
    }
    void Sync(QWidget* widget, const ControlTemplate&, const ControlState& state, unsigned changes,
              const Host&) const override {
        if (changes & ControlChange::kText) static_cast<QGroupBox*>(widget)->setTitle(state.text);
    }
};
const FrameAdapter kFrame;

// ---- Edit: a line edit, or a multi-line one.

QString PlainText(const QString& windowsText) {
    QString text = windowsText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

class EditAdapter : public ControlAdapter {
public:
    QWidget* Create(const ControlTemplate& control, QWidget* container, const Host& host) const override {
        if (control.style & Style::kMultiLine) {
            auto* edit = new QPlainTextEdit(container);
            edit->setTabChangesFocus(true);
            if (!(control.style & Style::kWantReturn)) edit->installEventFilter(host.enterFilter);
            return edit;
        }
        auto* edit = new QLineEdit(container);
        edit->setAlignment(AlignmentOf(control.style) | Qt::AlignVCenter);
        if (control.style & Style::kDigitsOnly) {
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        }
        return edit;
    }

    void Sync(QWidget* widget, const ControlTemplate&, const ControlState& state, unsigned changes,
              const Host&) const override {
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            SyncLine(line, state, changes);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
            SyncPlain(plain, state, changes);
        }
    }

    void Connect(QWidget* widget, const Link& link) const override {
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            ConnectTyping(line, link);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
            QObject::connect(plain, &QPlainTextEdit::textChanged, link.receiver, [link, plain] {
                link.act([&](DialogDriver& d) { d.Type(link.id, plain->toPlainText()); });
            });
        }
    }

private:
    static void SyncLine(QLineEdit* line, const ControlState& state, unsigned changes) {
        if (changes & ControlChange::kState) {
            line->setReadOnly(state.readOnly);
            line->setMaxLength(state.limit > 0 ? state.limit : kUnlimitedLineEdit);
        }
        if ((changes & ControlChange::kText) && line->text() != state.text) line->setText(state.text);
        // The caret ends at the selection's end, which scrolls it into view.
        if (changes & ControlChange::kEditSelection) line->setSelection(state.selStart, state.selEnd - state.selStart);
    }

    static void SyncPlain(QPlainTextEdit* plain, const ControlState& state, unsigned changes) {
        if (changes & ControlChange::kState) plain->setReadOnly(state.readOnly);
        if ((changes & ControlChange::kText) && plain->toPlainText() != PlainText(state.text))
            plain->setPlainText(PlainText(state.text));
        if (changes & ControlChange::kEditSelection) {
            QTextCursor cursor = plain->textCursor();
            // The state counts a line break as two characters, the widget as one.
            cursor.setPosition(static_cast<int>(PlainText(state.text.left(state.selStart)).size()));
            cursor.setPosition(static_cast<int>(PlainText(state.text.left(state.selEnd)).size()),
                               QTextCursor::KeepAnchor);
            plain->setTextCursor(cursor);
            plain->ensureCursorVisible();
        }
    }
};
const EditAdapter kEdit;

// ---- CheckBox and PushButton: a click is the user's one action.

// Sends a click of the button to the dialog.
void ConnectClicks(QWidget* widget, const ControlAdapter::Link& link) {
    QObject::connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, link.receiver,
                     [link] { link.act([&](DialogDriver& d) { d.Click(link.id); }); });
}

// A check box two lines high or more breaks its text into lines at the room beside its box, as the
// desktop's multi-line check boxes do; a lower one keeps its text on one line.
QString CheckText(const QCheckBox* check, const QString& text) {
    const QFontMetrics metrics(check->font());
    if (check->height() < 2 * metrics.height() || text.isEmpty()) return text;
    const QStyle* style = check->style();
    const int room = check->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, check) -
                     2 * style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, check);
    QStringList lines;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.back() + u' ' + word) <= room) {
            lines.back() += u' ' + word;
        } else {
            lines << word;
        }
    }
    return lines.join(u'\n');
}

class CheckBoxAdapter : public ControlAdapter {
public:
    QWidget* Create(const ControlTemplate& control, QWidget* container, const Host&) const override {
        auto* check = new QCheckBox(container);
        if (control.style & Style::kLeftText) check->setLayoutDirection(Qt::RightToLeft);
        return check;
    }
    void Sync(QWidget* widget, const ControlTemplate&, const ControlState& state, unsigned changes,
              const Host&) const override {
        auto* check = static_cast<QCheckBox*>(widget);
        // The lines follow the box's width, so a move re-breaks them.
        if (changes & (ControlChange::kText | ControlChange::kGeometry)) check->setText(CheckText(check, state.text));
        if (changes & ControlChange::kCheck) {
            if (state.check == 2) check->setTristate(true);
            check->setCheckState(state.check == 0   ? Qt::Unchecked
                                 : state.check == 2 ? Qt::PartiallyChecked
                                                    : Qt::Checked);
        }
    }
    void Connect(QWidget* widget, const Link& link) const override { ConnectClicks(widget, link); }
};
const CheckBoxAdapter kCheckBox;

class ButtonAdapter : public ControlAdapter {
public:
    QWidget* Create(const ControlTemplate& control, QWidget* container, const Host& host) const override {
        auto* button = new QPushButton(container);
        button->setAutoDefault(false);
        button->setDefault(control.style & Style::kDefaultButton);
        // A focused default button would take Enter itself; the dialog's own Enter decides instead.
        button->installEventFilter(host.enterFilter);
        return button;
    }
    void Sync(QWidget* widget, const ControlTemplate&, const ControlState& state, unsigned changes,
              const Host&) const override {
        if (changes & ControlChange::kText) static_cast<QPushButton*>(widget)->setText(state.text);
    }
    void Connect(QWidget* widget, const Link& link) const override { ConnectClicks(widget, link); }
};
const ButtonAdapter kButton;

// ---- ComboBox: a drop-down list, perhaps with a text field.

class ComboBoxAdapter : public ControlAdapter {
public:
    QWidget* Create(const ControlTemplate& control, QWidget* container, const Host&) const override {
        auto* combo = new ShortenedComboBox(container);
        combo->setEditable(control.style & Style::kEditable);
        combo->setInsertPolicy(QComboBox::NoInsert);
        return combo;
    }
    void Sync(QWidget* widget, const ControlTemplate&, const ControlState& state, unsigned changes,
              const Host&) const override {
        auto* combo = static_cast<QComboBox*>(widget);
        const QSignalBlocker lineBlocker(combo->lineEdit());
        if (changes & ControlChange::kRows) {
            combo->clear();
            for (const ListRow& row : state.rows) combo->addItem(row.text);
        }
        if (changes & (ControlChange::kRows | ControlChange::kSelection)) combo->setCurrentIndex(state.current);
        if (combo->isEditable() &&
            (changes & (ControlChange::kRows | ControlChange::kSelection | ControlChange::kText)) &&
            combo->currentText() != state.text) {
            combo->setEditText(state.text);
        }
    }
    void Connect(QWidget* widget, const Link& link) const override {
        auto* combo = static_cast<QComboBox*>(widget);
        QObject::connect(combo, &QComboBox::activated, link.receiver,
                         [link](int row) { link.act([&](DialogDriver& d) { d.Select(link.id, row); }); });
        if (QLineEdit* line = combo->lineEdit()) ConnectTyping(line, link);
    }
    // The template's height includes the drop-down list.
    QRect Placed(const QRect& rect, const QWidget* widget) const override {
        QRect placed = rect;
        placed.setHeight(std::min(rect.height(), widget->sizeHint().height()));
        return placed;
    }
};
const ComboBoxAdapter kComboBox;

// ---- ProgressBar: a range and a position.

class ProgressAdapter : public ControlAdapter {
public:
    QWidget* Create(const ControlTemplate&, QWidget* container, const Host&) const override {
        auto* progress = new QProgressBar(container);
        progress->setTextVisible(false);
        return progress;
    }
    void Sync(QWidget* widget, const ControlTemplate&, const ControlState& state, unsigned changes,
              const Host&) const override {
        if (!(changes & ControlChange::kValue)) return;
        auto* progress = static_cast<QProgressBar*>(widget);
        progress->setRange(state.rangeMin, state.rangeMax);
        progress->setValue(state.pos);
    }
};
const ProgressAdapter kProgress;

// ---- DatePicker: a date, and perhaps a time, in a format.

// The picker's format letters (d, M, y, h, H, m, s) read alike in Qt; only the am/pm mark differs.
QString QtDateFormat(const QString& format) {
    if (format.isEmpty()) return kDefaultDateFormat;
    QString qt = format;
    qt.replace(QStringLiteral("tt"), QStringLiteral("AP"));
    return qt;
}

class DatePickerAdapter : public ControlAdapter {
public:
    QWidget* Create(const ControlTemplate&, QWidget* container, const Host&) const override {
        // A date and time editor: a format without time sections shows the date alone.
        auto* date = new QDateTimeEdit(container);
        date->setCalendarPopup(true);
        date->setLocale(QLocale::c());
        // The years a league keeps its dates in; the editor's own range reaches back to 1752.
        date->setDateRange(QDate(kFirstPickedYear, 1, 1), QDate(kLastPickedYear, 12, 31));
        return date;
    }

    void Sync(QWidget* widget, const ControlTemplate&, const ControlState& state, unsigned changes,
              const Host&) const override {
        if (!(changes & ControlChange::kValue)) return;
        auto* date = static_cast<QDateTimeEdit*>(widget);
        // Only what differs is set: the editor set again to the format or the value it shows starts over on
        // its first part, so each change typed would send the next key back to the weekday.
        const QString format = QtDateFormat(state.dateFormat);
        if (date->displayFormat() != format) date->setDisplayFormat(format);
        const QDateTime value(QDate(state.time.GetYear(), state.time.GetMonth(), state.time.GetDay()),
                              QTime(state.time.GetHour(), state.time.GetMinute(), state.time.GetSecond()));
        if (date->dateTime() != value) date->setDateTime(value);
    }

    void Connect(QWidget* widget, const Link& link) const override {
        auto* picker = static_cast<QDateTimeEdit*>(widget);
        QObject::connect(
            picker, &QDateTimeEdit::dateTimeChanged, link.receiver, [link, picker](const QDateTime& chosen) {
                // A picker showing only a date keeps the time of day it held; one showing the
                // time takes the time shown, to the minute its format reaches.
                const CTime old = link.owner->StateAt(link.index).time;
                const bool showsTime = picker->displayedSections() & QDateTimeEdit::TimeSections_Mask;
                const QDate date = chosen.date();
                const QTime time = chosen.time();
                const CTime picked =
                    showsTime
                        ? CTime(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second())
                        : CTime(date.year(), date.month(), date.day(), old.GetHour(), old.GetMinute(), old.GetSecond());
                link.act([&](DialogDriver& d) { d.PickDate(link.id, picked); });
            });
    }
};
const DatePickerAdapter kDatePicker;

// A kind this host does not know: an empty area.
class BlankAdapter : public ControlAdapter {
public:
    QWidget* Create(const ControlTemplate&, QWidget* container, const Host&) const override {
        return new QWidget(container);
    }
    void Sync(QWidget*, const ControlTemplate&, const ControlState&, unsigned, const Host&) const override {}
};
const BlankAdapter kBlank;

}  // namespace

Qt::Alignment AlignmentOf(unsigned style) {
    switch (style & Style::kAlignMask) {
        case Style::kCenter:
            return Qt::AlignHCenter;
        case Style::kRight:
            return Qt::AlignRight;
        default:
            return Qt::AlignLeft;
    }
}

const ControlAdapter& AdapterFor(ControlKind kind) {
    // No default: a kind added to ControlKind without an adapter fails the build here.
    switch (kind) {
        case ControlKind::Static:
            return kLabel;
        case ControlKind::GroupBox:
            return kFrame;
        case ControlKind::Edit:
            return kEdit;
        case ControlKind::CheckBox:
            return kCheckBox;
        case ControlKind::PushButton:
            return kButton;
        case ControlKind::ComboBox:
            return kComboBox;
        case ControlKind::ListBox:
            return TheListBoxAdapter();
        case ControlKind::ListView:
            return TheListViewAdapter();
        case ControlKind::ProgressBar:
            return kProgress;
        case ControlKind::DatePicker:
            return kDatePicker;
    }
    return kBlank;
}
