#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace orvex::frame {

// Translated texts of the grid and date controls (cxLocalizer), read from a translation file:
// INI text whose sections are the languages, in file order, each with lines
// <text identifier>=<translated text>; ';' and '#' start comment lines. Inactive until a file
// is loaded and a language activated; inactive, controls keep their built-in texts.
class GridLocalizer {
public:
    // Reads the whole file; an unreadable file, a line outside a section or a line without '='
    // raises and leaves the localizer as it was.
    void loadFromFile(const QString& path);
    QStringList languages() const;
    // Activates the language at the 0-based position; raises when the file has no such language.
    void activate(int languageIndex);
    bool active() const { return active_ >= 0; }
    QString activeLanguage() const;

    // The translated text, or builtIn when inactive or not translated.
    QString text(const QString& identifier, const QString& builtIn) const;

private:
    struct Language {
        QString name;
        QHash<QString, QString> texts;
    };
    QString path_;
    std::vector<Language> languages_;
    int active_ = -1;
};

}  // namespace orvex::frame
