// Window lifecycle in VB's manner: a window class has one instance, made at
// its first reference (its Form_Load runs then, before the opener sets its
// fields), and Unload destroys it so the next reference makes a fresh one.
#pragma once

#include <QDialog>
#include <QWidget>
#include <functional>
#include <typeindex>
#include <vector>

class QCloseEvent;

namespace ui {

// What Form and DialogForm share; the registry deals in these.
class FormBase {
public:
    virtual ~FormBase();
    virtual void Form_Load() {}
    // Set cancel to non-zero to keep the window open.
    virtual void Form_Unload(int& cancel) { (void)cancel; }

    virtual QWidget* widget() = 0;
    bool isUnloading() const { return unloading_; }

protected:
    // The closeEvent both window kinds share: closing by the title bar unloads.
    void closeAsUnload(QCloseEvent* event);

private:
    friend bool Unload(FormBase* form);
    bool unloading_ = false;
};

class Form : public QWidget, public FormBase {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr) : QWidget(parent) {}
    QWidget* widget() override { return this; }

protected:
    void closeEvent(QCloseEvent* event) override { closeAsUnload(event); }
};

class DialogForm : public QDialog, public FormBase {
    Q_OBJECT
public:
    explicit DialogForm(QWidget* parent = nullptr) : QDialog(parent) {}
    QWidget* widget() override { return this; }

protected:
    void closeEvent(QCloseEvent* event) override { closeAsUnload(event); }
};

// The loaded windows, one per class.
class Forms {
public:
    template <class T>
    T* get() {
        if (FormBase* existing = find(typeid(T))) return static_cast<T*>(existing);
        FormBase* ahead = takeMadeAhead(typeid(T));
        T* form = ahead != nullptr ? static_cast<T*>(ahead) : new T();
        add(typeid(T), form);
        load(*form);
        return form;
    }

    // A window opened at nearly every keystroke of a kind (the exam's remarks
    // at each code entered), whose making is most of what that keystroke
    // waits for, is made once the event loop has had a moment to itself, for
    // the next reference to take: that reference still loads it, as fresh as
    // one made then. Only for a class whose constructor reads nothing that
    // changes meanwhile (its load reads the program's state). `painted`: its
    // first painting is done ahead too, off screen, at a moment of its own
    // after it is made (the style's drawing, the fonts' glyphs, the helper
    // threads Qt fills large areas with), unless it was taken meanwhile.
    template <class T>
    void makeAhead(bool painted = false) {
        makeAhead(
            typeid(T), [] { return static_cast<FormBase*>(new T()); }, painted);
    }

    template <class T>
    bool isMadeAhead() const {
        return madeAhead(typeid(T)) != nullptr;
    }

    // The windows made ahead and not yet taken go (the end of a test run).
    void dropMadeAhead();

    template <class T>
    bool isLoaded() const {
        return find(typeid(T)) != nullptr;
    }

    // Newest first, as VB's Forms collection is walked when unloading all.
    std::vector<FormBase*> loaded() const;

    // Used by FormBase and Unload; screens use get/isLoaded.
    void forget(const FormBase* form);

private:
    struct Loaded {
        std::type_index type;
        FormBase* form;
    };
    FormBase* find(std::type_index type) const;
    void add(std::type_index type, FormBase* form);
    static void load(FormBase& form);
    void makeAhead(std::type_index type, std::function<FormBase*()> make, bool painted);
    FormBase* madeAhead(std::type_index type) const;
    FormBase* takeMadeAhead(std::type_index type);

    std::vector<Loaded> loaded_;  // oldest first
    std::vector<Loaded> ahead_;   // a null form: to be made when the timer fires
};

Forms& forms();

template <class T>
bool isLoaded() {
    return forms().isLoaded<T>();
}

// Runs Form_Unload; unless it cancels, hides the window and destroys it once
// control is back in the event loop (so a handler may unload its own window).
// Returns false when the window cancelled.
bool Unload(FormBase* form);

// Unloads every loaded window but `except`, newest first. False when one cancelled.
bool UnloadAllForms(const FormBase* except = nullptr);

}  // namespace ui
