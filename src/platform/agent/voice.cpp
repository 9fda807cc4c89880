#include "platform/agent/voice.h"

#include "platform/ui/script.h"

#include <QLocale>

#ifdef WARD_HAVE_SPEECH
#include <QTextToSpeech>
#endif

namespace agent {

namespace {

QLocale LocaleOf(int languageID) {
    switch (languageID) {
        case 1033:
            return QLocale(QLocale::English, QLocale::UnitedStates);
        case 2057:
            return QLocale(QLocale::English, QLocale::UnitedKingdom);
        case 13321:
            return QLocale(QLocale::English, QLocale::Philippines);
        default:
            return QLocale(QLocale::English);
    }
}

}  // namespace

#ifdef WARD_HAVE_SPEECH
struct Voice::Engine {
    QTextToSpeech speech;
};
#else
struct Voice::Engine {};
#endif

Voice::Voice() = default;
Voice::~Voice() = default;

void Voice::say(const QString& text, int languageID) {
#ifdef WARD_HAVE_SPEECH
    // Made at the first word, so a character that never speaks starts no engine.
    if (!tried_) {
        tried_ = true;
        if (!ui::isUnattended()) engine_ = std::make_unique<Engine>();
    }
    if (!engine_ || engine_->speech.state() == QTextToSpeech::Error) return;
    engine_->speech.setLocale(LocaleOf(languageID));
    engine_->speech.say(text);
#else
    tried_ = true;
    (void)text;
    (void)LocaleOf(languageID);
#endif
}

void Voice::stop() {
#ifdef WARD_HAVE_SPEECH
    if (engine_) engine_->speech.stop();
#endif
}

}  // namespace agent
