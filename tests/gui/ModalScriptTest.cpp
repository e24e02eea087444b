#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/ModalScript.h"

namespace {

// A window with one button that opens a second window inside it, and an OK button.
class OuterDialog : public QDialog {
public:
    OuterDialog() {
        setWindowTitle(QStringLiteral("Outer"));
        auto* layout = new QVBoxLayout(this);
        open = new QPushButton(QStringLiteral("Open"), this);
        ok = new QPushButton(QStringLiteral("OK"), this);
        layout->addWidget(open);
        layout->addWidget(ok);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        connect(open, &QPushButton::clicked, this, [this] {
            QDialog inner(this);
            inner.setWindowTitle(QStringLiteral("Inner"));
            auto* innerOk = new QPushButton(QStringLiteral("OK"), &inner);
            connect(innerOk, &QPushButton::clicked, &inner, &QDialog::accept);
            innerResult = inner.exec();
        });
    }
    QPushButton* open = nullptr;
    QPushButton* ok = nullptr;
    int innerResult = -1;
};

// When the inner window closes, the outer one is the active modal window again while its own step is
// still running; events handled in that moment (as a loaded machine delivers them) must not hand the
// outer window to the step after it as a new window.
TEST(ModalScript, AnOuterWindowActiveAgainAfterAnInnerOneClosesStaysWithItsStep) {
    std::vector<QString> seen;
    OuterDialog outer;
    ModalScript script({
        [&](QWidget* window) {
            seen.push_back(window->windowTitle());
            Click(outer.open);
            Click(outer.ok);
        },
        [&](QWidget* window) {
            seen.push_back(window->windowTitle());
            auto* ok = window->findChild<QPushButton*>();
            ASSERT_NE(ok, nullptr);
            Click(ok);
            // Let events run while the outer window is active again and this step has not returned.
            QCoreApplication::processEvents();
        },
    });
    EXPECT_EQ(outer.exec(), QDialog::Accepted);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(outer.innerResult, QDialog::Accepted);
    EXPECT_EQ(seen, (std::vector<QString>{QStringLiteral("Outer"), QStringLiteral("Inner")}));
}

// A window no step is left for fails the test and is closed, so the command that opened it goes on.
TEST(ModalScript, AWindowBeyondTheStepsFailsTheTestAndIsClosed) {
    int result = -1;
    EXPECT_NONFATAL_FAILURE(
        {
            ModalScript script(std::vector<std::function<void(QWidget*)>>{});
            QDialog extra;
            extra.setWindowTitle(QStringLiteral("Extra"));
            result = extra.exec();
        },
        "unexpected window Extra");
    EXPECT_EQ(result, QDialog::Rejected);
}

}  // namespace
