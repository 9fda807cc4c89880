#include "form.h"

#include "workspace.h"

#include <QCloseEvent>
#include <algorithm>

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

void Forms::add(std::type_index type, FormBase* form) {
    loaded_.push_back({type, form});
}

void Forms::forget(const FormBase* form) {
    std::erase_if(loaded_, [form](const Loaded& entry) { return entry.form == form; });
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
