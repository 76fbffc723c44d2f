#include "frame/language_dispatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace orvex::frame {

namespace {

// The module's own catalogues: none for Portuguese, the source language.
QString localeSuffix(int language) {
    switch (language) {
        case LanguageDispatcher::Spanish:
            return QStringLiteral("es");
        case LanguageDispatcher::English:
            return QStringLiteral("en");
        default:
            return {};
    }
}

// The suffix of Qt's own catalogue (qtbase_<suffix>.qm, from Debian's qt6-translations-l10n):
// Qt's file, print and message dialogs speak the module's language, Portuguese included.
QString qtSuffix(int language) {
    const QString suffix = localeSuffix(language);
    return suffix.isEmpty() ? QStringLiteral("pt_BR") : suffix;
}

}  // namespace

LanguageDispatcher::LanguageDispatcher(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("siLangDispatcher_Main"));
}

LanguageDispatcher::~LanguageDispatcher() {
    removeTranslators();
}

QString LanguageDispatcher::languageName(int language) {
    switch (language) {
        case Portuguese:
            return QStringLiteral("Portuguese");
        case Spanish:
            return QStringLiteral("Spanish");
        case English:
            return QStringLiteral("English");
        default:
            return {};
    }
}

void LanguageDispatcher::setActiveLanguage(int language) {
    if (language < Portuguese || language > English) {
        language = Portuguese;
    }
    const bool changed = language != active_;
    active_ = language;
    applyToApplication();
    if (changed) {
        emit activeLanguageChanged(active_);
    }
}

void LanguageDispatcher::applyToApplication() {
    removeTranslators();
    if (!QCoreApplication::instance()) {
        return;
    }
    auto qtBase = std::make_unique<QTranslator>();
    if (qtBase->load(QStringLiteral("qtbase_%1").arg(qtSuffix(active_)),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(qtBase.get())) {
        qtBase_ = std::move(qtBase);
    }
    const QString suffix = localeSuffix(active_);
    if (suffix.isEmpty()) {
        return;
    }
    // Every module folder embeds its own catalogue under :/i18n as orvex_<module>_<suffix>.qm.
    const QStringList catalogues =
        QDir(QStringLiteral(":/i18n"))
            .entryList({QStringLiteral("*_%1.qm").arg(suffix)}, QDir::Files, QDir::Name);
    for (const QString& name : catalogues) {
        auto catalogue = std::make_unique<QTranslator>();
        if (catalogue->load(QStringLiteral(":/i18n/") + name) &&
            QCoreApplication::installTranslator(catalogue.get())) {
            modules_.push_back(std::move(catalogue));
        }
    }
}

void LanguageDispatcher::removeTranslators() {
    // Deleting a translator removes it from the application object.
    qtBase_.reset();
    modules_.clear();
}

}  // namespace orvex::frame
