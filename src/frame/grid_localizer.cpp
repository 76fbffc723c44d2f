/*
 * Reads a translation file into a list of languages, each with a hash from identifier to text, and
 * answers lookups from the one activated. Loading comes first, then activate; until both have
 * succeeded, text() hands back the caller's built-in wording.
 */
#include "frame/grid_localizer.h"

#include "db/error.h"

#include <QFile>

namespace orvex::frame {

void GridLocalizer::loadFromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        throw Error(QStringLiteral("Não foi possível ler o arquivo de tradução %1: %2")
                        .arg(path, file.errorString()));
    }
    // Filled apart from the members, so a throw anywhere below leaves the earlier languages and
    // the active one in place.
    std::vector<Language> languages;
    int lineNumber = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // A repeated section name makes a second entry with its own index; the two are not
            // merged.
            languages.push_back({line.mid(1, line.size() - 2).trimmed(), {}});
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Position 0 means an empty identifier and -1 no '=' at all; both are errors, as is text
        // before the first section.
        if (languages.empty() || eq <= 0) {
            throw Error(QStringLiteral("Arquivo de tradução %1 inválido na linha %2.")
                            .arg(path)
                            .arg(lineNumber));
        }
        // Splitting at the first '=' lets the translation contain others: "a=b=c" maps "a" to
        // "b=c". A repeated identifier keeps its last text.
        languages.back().texts.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    if (file.error() != QFileDevice::NoError) {
        throw Error(QStringLiteral("Não foi possível ler o arquivo de tradução %1: %2")
                        .arg(path, file.errorString()));
    }
    path_ = path;
    languages_ = std::move(languages);
    // The old index belonged to the replaced list, so the caller must activate a language again
    // after each load.
    active_ = -1;
}

QStringList GridLocalizer::languages() const {
    QStringList names;
    for (const Language& l : languages_) {
        names << l.name;
    }
    return names;
}

void GridLocalizer::activate(int languageIndex) {
    if (languageIndex < 0 || languageIndex >= static_cast<int>(languages_.size())) {
        throw Error(QStringLiteral("O arquivo de tradução %1 não tem o idioma %2.")
                        .arg(path_)
                        .arg(languageIndex));
    }
    active_ = languageIndex;
}

QString GridLocalizer::activeLanguage() const {
    return active() ? languages_[static_cast<size_t>(active_)].name : QString();
}

QString GridLocalizer::text(const QString& identifier, const QString& builtIn) const {
    if (!active()) {
        return builtIn;
    }
    // An identifier listed with nothing after '=' counts as translated and yields an empty text,
    // not builtIn.
    return languages_[static_cast<size_t>(active_)].texts.value(identifier, builtIn);
}

}  // namespace orvex::frame
