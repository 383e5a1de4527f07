// SPDX-License-Identifier: MIT
#include "FormFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>

#include <random>

using namespace tessorin;

namespace {

void SendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at)
{
    const QPointF p(at);
    QMouseEvent event(type, p, p, w->mapToGlobal(p), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Thousands of random user steps; after each one the code box holds the tag
// of the glyph the window has, and the sliders hold its colour.
TEST_F(FormTest, RandomWalkKeepsTheCodeBoxTrue)
{
    std::mt19937 rng(424242);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    TButton* buttons[] = {form->Clear0, form->Clear1, form->Invert, form->Mirror, form->Flip,
                          form->Sup,    form->Sdown,  form->Sleft,  form->Sright};
    TTrackBar* bars[] = {form->R_Bar, form->G_Bar, form->B_Bar};
    const Qt::MouseButton mouse[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    auto anywhere = [&] { return QPoint(pick(260) - 22, pick(260) - 22); };

    for (int step = 0; step < 4000; ++step) {
        switch (pick(6)) {
        case 0:
            Click(buttons[pick(9)]);
            break;
        case 1:
            bars[pick(3)]->SetPosition(pick(4));
            break;
        case 2: {
            const Qt::MouseButton b = mouse[pick(3)];
            SendMouse(form->Zoom, QEvent::MouseButtonPress, b, b, anywhere());
            for (int i = pick(8); i > 0; --i)
                SendMouse(form->Zoom, QEvent::MouseMove, Qt::NoButton, b, anywhere());
            SendMouse(form->Zoom, QEvent::MouseButtonRelease, b, Qt::NoButton, anywhere());
            break;
        }
        case 3: {
            std::string tag;
            for (int i = 0; i < 55; ++i)
                tag += CodeAlphabet[pick(64)];
            if (pick(4) == 0)
                tag[pick(55)] = " -\n#"[pick(4)];
            if (pick(6) == 0)
                tag.resize(pick(70));
            QGuiApplication::clipboard()->setText(QString::fromLatin1(tag));
            Click(form->Paste);
            break;
        }
        case 4:
            Click(form->Copy);
            ASSERT_EQ(QGuiApplication::clipboard()->text(), Code());
            break;
        default:
            SendMouse(form->Zoom, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, anywhere());
            break;
        }
        ASSERT_EQ(Code().toStdString(), MakeCode(form->Model())) << "step " << step;
        ASSERT_EQ(form->Model().ColourIndex(),
                  16 * form->R_Bar->Position() + 4 * form->G_Bar->Position() + form->B_Bar->Position());
        ASSERT_TRUE(form->GlyphCode->ReadOnly());
    }
    EXPECT_FALSE(messages.isEmpty());
}

} // namespace
