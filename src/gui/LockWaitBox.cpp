#include "gui/LockWaitBox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>
#include <utility>

#include "gui/QtUiHost.h"

const QString LockWaitBox::kName = QStringLiteral("LockWait");
const QString LockWaitBox::kTextName = QStringLiteral("LockWaitText");
const QString LockWaitBox::kKeysName = QStringLiteral("LockWaitKeys");

LockWaitBox::LockWaitBox(const QString& text, std::function<bool()> over, std::chrono::milliseconds limit,
                         QWidget* owner)
    : QDialog(owner), m_Over(std::move(over)), m_Deadline(limit) {
    setObjectName(kName);
    setWindowTitle(kProgramCaption);
    setModal(true);
    auto* label = new QLabel(text, this);
    label->setObjectName(kTextName);
    label->setWordWrap(true);
    auto* keys = new QLabel(QStringLiteral("The window is waiting: keys typed now are not taken."), this);
    keys->setObjectName(kKeysName);
    keys->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    // The button takes no focus and is no default: a Space or Enter typed in the belief that the window has
    // the keys does not end the wait.
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    cancel->setFocusPolicy(Qt::NoFocus);
    cancel->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(keys);
    layout->addWidget(buttons);
    m_Poll.setInterval(kLockWaitPoll);
    connect(&m_Poll, &QTimer::timeout, this, &LockWaitBox::Poll);
}

LockWaitBox::~LockWaitBox() = default;

void LockWaitBox::Poll() {
    if (m_Over() || m_Deadline.hasExpired()) accept();
}

void LockWaitBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The keys typed while the wait lasts come here, where the box says what becomes of them, even when the
    // window behind was shown a moment ago and the window system has not given anything the focus yet.
    activateWindow();
}

bool LockWaitBox::Wait() {
    qApp->installEventFilter(this);
    // The pointer over the box is no busy one: the box answers.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    m_Poll.start();
    const int result = exec();
    m_Poll.stop();
    QGuiApplication::restoreOverrideCursor();
    qApp->removeEventFilter(this);
    // The keys the box took go back to the window it stood over.
    if (QWidget* owner = parentWidget()) owner->window()->activateWindow();
    return result == QDialog::Accepted;
}

bool LockWaitBox::Holds(const QObject* object) const {
    if (object->isWindowType()) return object == static_cast<const QObject*>(windowHandle());
    if (!object->isWidgetType()) return false;
    const auto* widget = static_cast<const QWidget*>(object);
    return widget == this || isAncestorOf(widget);
}

bool LockWaitBox::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Taken here, so no shortcut of any window acts while the wait lasts.
            event->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // The box's own keys reach it (Escape cancels, the others do nothing); no other window takes any.
            return !Holds(watched);
        default:
            return false;
    }
}
