#include "form.h"

#include "focus_return.h"
#include "platform/db/lock_wait.h"
#include "workspace.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace ui {

FormBase::~FormBase() {
    forms().forget(this);
}

void FormBase::closeAsUnload(QCloseEvent* event) {
    if (unloading_ || Unload(this))
        event->accept();
    else
        event->ignore();
}

Forms& forms() {
    static Forms registry;
    return registry;
}

FormBase* Forms::find(std::type_index type) const {
    for (const Loaded& entry : loaded_)
        if (entry.type == type) return entry.form;
    return nullptr;
}

void Forms::load(FormBase& form) {
    // A window's load reads what it shows and writes nothing: a lock held
    // elsewhere only keeps it from being read now.
    const db::AtStage reading(db::ActionStage::Reading);
    form.Form_Load();
}

void Forms::add(std::type_index type, FormBase* form) {
    loaded_.push_back({type, form});
}

void Forms::forget(const FormBase* form) {
    std::erase_if(loaded_, [form](const Loaded& entry) { return entry.form == form; });
}

void Forms::makeAhead(std::type_index type, std::function<FormBase*()> make, bool painted) {
    // Long enough for the keystroke that closed the last one to be painted first.
    constexpr int kAfterMs = 50;
    if (QCoreApplication::instance() == nullptr) return;
    for (const Loaded& entry : ahead_)
        if (entry.type == type) return;  // made, or on its way
    ahead_.push_back({type, nullptr});
    QTimer::singleShot(kAfterMs, QCoreApplication::instance(), [this, type, make = std::move(make), painted] {
        bool made = false;
        for (Loaded& entry : ahead_)
            if (entry.type == type && entry.form == nullptr) {
                entry.form = make();
                made = true;
            }
        // Apart from the making, so neither keeps the thread for long.
        if (made && painted)
            QTimer::singleShot(kAfterMs, QCoreApplication::instance(), [this, type] {
                if (FormBase* form = madeAhead(type)) form->widget()->grab();
            });
    });
}

FormBase* Forms::madeAhead(std::type_index type) const {
    for (const Loaded& entry : ahead_)
        if (entry.type == type) return entry.form;
    return nullptr;
}

FormBase* Forms::takeMadeAhead(std::type_index type) {
    FormBase* form = madeAhead(type);
    if (form != nullptr) std::erase_if(ahead_, [form](const Loaded& entry) { return entry.form == form; });
    return form;
}

void Forms::dropMadeAhead() {
    for (const Loaded& entry : std::exchange(ahead_, {})) delete entry.form;
}

std::vector<FormBase*> Forms::loaded() const {
    std::vector<FormBase*> forms;
    for (auto it = loaded_.rbegin(); it != loaded_.rend(); ++it) forms.push_back(it->form);
    return forms;
}

bool Unload(FormBase* form) {
    if (!form || form->unloading_) return true;
    int cancel = 0;
    form->Form_Unload(cancel);
    if (cancel != 0) return false;
    form->unloading_ = true;
    const std::vector<FormBase*> registered = forms().loaded();
    const bool ownedByRegistry = std::find(registered.begin(), registered.end(), form) != registered.end();
    forms().forget(form);
    QWidget* widget = form->widget();
    widget->hide();
    hideFromWorkspace(widget);  // no empty frame left over the windows behind
    giveFocusBackOnClosing(widget);
    // A window made by forms().get is ours to delete; one a caller owns is only closed.
    if (ownedByRegistry)
        widget->deleteLater();
    else
        form->unloading_ = false;
    return true;
}

bool UnloadAllForms(const FormBase* except) {
    bool all = true;
    for (FormBase* form : forms().loaded())
        if (form != except && !Unload(form)) all = false;
    return all;
}

}  // namespace ui
