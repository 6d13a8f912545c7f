// kontobok: one job on one .bok document per run.
#include "Kommandorad/Fakturamodul.h"
#include "Kommandorad/Jobb.h"
#include "Kommandorad/Kommandorad.h"
#include "Kommandorad/Utskrift.h"
#include "Plattform/Filer.h"
#include "Plattform/LeakChecker.h"
#include "Plattform/MemoryPages.h"
#include "Plattform/RunLimits.h"

#include <unistd.h>

#include <csignal>
#include <exception>
#include <new>
#include <string>
#include <vector>

// The view's libraries come with the invoice module. The checker of gcc 12
// misreads the thread-local storage of libraries loaded after the start
// (and stops on it), so it is not searched; what GLib keeps there (its
// per-thread caches) is GLib's.
LEAK_CHECKER_DEFAULTS("leak:g_malloc0\n", ":use_tls=0")

namespace {

// What the run says of an exception that reached `main`. The latest-invoice
// job's failures to load its module or write its file, and a signal before
// its line is out, arrive as typed errors with their own words; other
// failures a user can cause are reported where they happen, and the rest
// holds the line against anything else.
std::string meddelandeFör(const std::exception_ptr& undantag) {
    try {
        std::rethrow_exception(undantag);
    } catch (const Modulfel& fel) {
        return fel.what();
    } catch (const FileError& fel) {
        return fel.what();
    } catch (const Avbrott& fel) {
        return fel.what();
    } catch (const std::bad_alloc&) {
        return outOfMemoryMessage();
    } catch (const std::exception& fel) {
        return std::string("Internal error: ") + fel.what();
    } catch (...) {
    }
    return "Internal error.";
}

// An exception that no one can catch (thrown on a thread, or by a
// library's initialiser as the invoice module is loaded beside a large
// document) still ends the run with a message and status 1, not an abort.
// Other threads may hold any lock: the message goes out in one write.
[[noreturn]] void oväntatSlut() {
    const std::exception_ptr undantag = std::current_exception();
    const std::string text = (undantag ? meddelandeFör(undantag) : "Internal error.") + "\n";
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, text.data(), text.size());
    ::_exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    // A reader that goes away (a pipe into head) is a failed write that the
    // run reports, not a silent death halfway through an import; so is a
    // file that passes the file size limit (ulimit -f).
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    std::set_terminate(oväntatSlut);
    // A large document's file, body and encoder tables come and go in turn;
    // each should give its memory back as it goes.
    giveLargeBlocksPagesOfTheirOwn();
    std::vector<std::string> args(argv, argv + argc);
    // Whatever comes this far ends the run with a message and status 1,
    // never with a half-written file.
    try {
        return kör(args);
    } catch (...) {
        skrivFel(meddelandeFör(std::current_exception()));
    }
    return 1;
}
