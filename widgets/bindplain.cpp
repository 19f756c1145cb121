/*
 * Bindings for display-only controls (labels, group boxes, progress bars) that hear no user input
 * and only push the form's changed state onto their widget, plus the timer a form declares as a
 * control. Each Apply receives a ShownChange holding the last shown state and the new one, and
 * touches only the fields that differ; a text change is reported through TextsChanged. MakeTimer
 * creates the timer, and ApplyTimer later starts or stops it from the control's enabled flag and
 * max.
 */
#include "widgets/bindplain.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <algorithm>

namespace rp {

namespace {

void ConnectNothing(BindContext&, const std::string&, QObject*) {}

void ApplyLabel(BindContext& ctx, const ShownChange& c, QObject* o) {
    // A Picture-kind label keeps its content, so its text is never written.
    if (!c.Changed(&ControlState::text) || c.now.kind == ControlKind::Picture) return;
    static_cast<QLabel*>(o)->setText(ToQ(c.now.text));
    ctx.TextsChanged();
}

void ApplyGroupBox(BindContext& ctx, const ShownChange& c, QObject* o) {
    if (!c.Changed(&ControlState::text)) return;
    static_cast<QGroupBox*>(o)->setTitle(ToQ(c.now.text));
    ctx.TextsChanged();
}

void ApplyProgress(BindContext&, const ShownChange& c, QObject* o) {
    auto* progress = static_cast<QProgressBar*>(o);
    if (c.Changed(&ControlState::max)) progress->setMaximum(c.now.max);
    if (c.Changed(&ControlState::value))
        progress->setValue(std::clamp(c.now.value, progress->minimum(), progress->maximum()));
}

}  // namespace

const Binding kLabelBinding{ConnectNothing, ApplyLabel};
const Binding kGroupBoxBinding{ConnectNothing, ApplyGroupBox};
const Binding kProgressBinding{ConnectNothing, ApplyProgress};

QTimer* MakeTimer(BindContext& ctx, const std::string& name) {
    auto* timer = new QTimer(ctx.Owner());
    timer->setObjectName(ToQ(name));
    // A form that has closed hears no more ticks: its Unloading() stopped
    // its timers, which the window, going, no longer mirrors.
    QObject::connect(timer, &QTimer::timeout, ctx.Owner(), [&ctx, name] {
        if (!ctx.form().Closed()) ctx.Run([&ctx, name] { ctx.form().Timer(name); });
    });
    return timer;
}

void ApplyTimer(QTimer* timer, const ShownChange& c) {
    if (!c.Changed(&ControlState::enabled) && !c.Changed(&ControlState::max)) return;
    // The timer ticks every max milliseconds; restarting it while running resets the countdown,
    // e.g. enabled with max 500 fires each 500 ms, and max 0 stops it.
    if (c.now.enabled && c.now.max > 0) {
        timer->start(c.now.max);
    } else {
        timer->stop();
    }
}

}  // namespace rp
