/*
 * Creates the demo database in a given folder and prints what was written. Arguments, passwords
 * and the target folder are checked before creation starts, and these refusals are raised as bad
 * arguments. The database is then built with progress on stderr, while the summary goes to stdout,
 * so redirecting one does not mix in the other.
 */
#include "host/batch_options.h"
#include "host/commands.h"

#include "db/error.h"
#include "suite/demo_data.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <unistd.h>
#include <cstdio>

namespace orvex::host {

namespace {

constexpr long long kMaxScale = 1000;

// Progress on stderr: one line rewritten in place on a terminal, a line per quarter otherwise.
class Progress {
public:
    Progress() : terminal_(isatty(fileno(stderr)) != 0) {}
    ~Progress() {
        // The rewritten line has no newline of its own; without this one the next output would
        // start on it.
        if (terminal_ && shown_) std::fputc('\n', stderr);
    }
    void operator()(const QString& phase, int percent) {
        if (terminal_) {
            // The carriage return goes back to the start of the line; the fixed widths overwrite
            // what an earlier phase name of up to 12 characters left there.
            std::fprintf(stderr, "\rdemo-db: %-12s %3d%%", phase.toLocal8Bit().constData(),
                         percent);
            std::fflush(stderr);
            shown_ = true;
            return;
        }
        // Within one phase, calls at 0, 10, 30, 50, 60 and 100 print 0, 30, 60 and 100: the next
        // step counts from the last printed value.
        if (phase != phase_ || percent >= last_ + 25 || percent == 100) {
            if (phase != phase_ || percent != last_) {
                std::fprintf(stderr, "demo-db: %s %d%%\n", phase.toLocal8Bit().constData(),
                             percent);
            }
            phase_ = phase;
            last_ = percent;
        }
    }

private:
    bool terminal_;
    bool shown_ = false;
    QString phase_;
    int last_ = -100;
};

QString thousands(std::int64_t n) {
    QString digits = QString::number(n);
    // Commas go in from the right, so the positions still to come stay valid: 1234567 becomes
    // 1234,567 and then 1,234,567. Stopping above 0 keeps 123456 from getting a leading comma.
    for (auto i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
    return digits;
}

}  // namespace

int runDemoDb(const QStringList& args) {
    const BatchOptions options(args, {QStringLiteral("scale"), QStringLiteral("seed")},
                               {QStringLiteral("force")});
    if (options.positionals().size() != 1) {
        throw badArguments(
            QStringLiteral("demo-db: give exactly one folder (orvex-report demo-db DIR)"));
    }
    const QString folder = QFileInfo(options.positionals().first()).absoluteFilePath();
    const long long scale = options.integer(QStringLiteral("scale"), 1);
    if (scale < 1 || scale > kMaxScale) {
        throw badArguments(QStringLiteral("--scale: '%1' is not a whole number from 1 to %2")
                               .arg(options.value(QStringLiteral("scale")))
                               .arg(kMaxScale));
    }
    const long long seed = options.integer(QStringLiteral("seed"), 2025);
    // Checked before touching the folder, and turned into bad arguments so the exit code is 2
    // whatever kind of Error the check throws.
    try {
        suite::checkDemoPasswords();
    } catch (const Error&) {
        throw badArguments(
            QStringLiteral("ORVEX_ROLE_PASSWORD: a role password may hold only letters, digits, "
                           "_, $ and # (the module's log-in refuses others)"));
    }

    const QFileInfo info(folder);
    if (info.exists() && !info.isDir()) {
        throw badArguments(QStringLiteral("demo-db: %1 exists and is not a folder").arg(folder));
    }
    // Hidden and system entries count, so a folder with a single dot file is not empty. A folder
    // that does not exist yet passes.
    if (info.exists() && !options.flag(QStringLiteral("force")) &&
        !QDir(folder)
             .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
             .isEmpty()) {
        throw badArguments(QStringLiteral("demo-db: %1 is not empty; use --force to replace the "
                                          "demo database in it")
                               .arg(folder));
    }

    suite::DemoOptions demo;
    demo.scale = static_cast<double>(scale);
    demo.seed = static_cast<std::uint64_t>(seed);
    demo.force = options.flag(QStringLiteral("force"));
    QElapsedTimer timer;
    timer.start();
    suite::DemoSummary summary;
    {
        // Leaving the block ends the progress line before the summary is printed, also when
        // creation throws. The callback refers to this object, so nothing may call it after the
        // block.
        Progress progress;
        demo.progress = [&progress](const QString& phase, int percent) {
            progress(phase, percent);
        };
        summary = suite::createDemoDatabase(folder, demo);
    }

    std::printf("demo suite database written to %s (scale %lld, seed %lld) in %.1f s\n",
                QDir::toNativeSeparators(folder).toLocal8Bit().constData(), scale, seed,
                static_cast<double>(timer.elapsed()) / 1000.0);
    const std::pair<const char*, const char*> shown[] = {
        {"companies", "orvex_fis.empresa"},
        {"warehouses", "orvex_mat.almoxarifado"},
        {"materials", "orvex_mat.material"},
        {"exit invoices", "orvex_mat.nota_saida"},
        {"entry invoices", "orvex_mat.nota_entrada"},
        {"receivable titles", "orvex_fin.titulo_receber"},
        {"payable titles", "orvex_fin.titulo_pagar"},
        {"bank movements", "orvex_fin.movimento_bancario"},
        {"stock movements", "orvex_mat.movimento_estoque"},
    };
    for (const auto& [label, table] : shown) {
        std::printf("  %-18s %12s\n", label,
                    thousands(summary.count(table)).toLocal8Bit().constData());
    }
    // The total comes from the summary, not from adding up the tables listed above.
    std::printf("  %-18s %12s\n", "rows in all",
                thousands(summary.totalRows()).toLocal8Bit().constData());
    std::printf(
        "log-in settings: %s (user DEMO; the passwords are not shown)\n",
        QDir::toNativeSeparators(suite::demoSettingsPath(folder)).toLocal8Bit().constData());
    return 0;
}

}  // namespace orvex::host
