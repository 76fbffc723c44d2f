#pragma once

#include <QObject>
#include <QString>
#include <QTranslator>

#include <memory>
#include <vector>

namespace orvex::frame {

// The module's language dispatcher (siLangDispatcher_Main): 1 Portuguese, 2 Spanish, 3 English.
// Portuguese is the source language, so it installs no catalogue of the module; the others install
// every module folder's. Each language installs Qt's own catalogue too, where the system has it,
// so Qt's file, print and message dialogs follow the module's language.
// Installing or removing a catalogue makes Qt send LanguageChange to every window, which
// retranslates.
class LanguageDispatcher : public QObject {
    Q_OBJECT
public:
    enum Language { Portuguese = 1, Spanish = 2, English = 3 };

    explicit LanguageDispatcher(QObject* parent = nullptr);
    ~LanguageDispatcher() override;

    int activeLanguage() const { return active_; }
    static QString languageName(int language);

    // A number outside 1..3 selects Portuguese. Without an application object the choice is
    // kept and applied by applyToApplication().
    void setActiveLanguage(int language);
    // Installs the active language's catalogues into the application object, once it exists.
    void applyToApplication();

signals:
    void activeLanguageChanged(int language);

private:
    void removeTranslators();

    int active_ = Portuguese;
    std::vector<std::unique_ptr<QTranslator>> modules_;
    std::unique_ptr<QTranslator> qtBase_;
};

}  // namespace orvex::frame
