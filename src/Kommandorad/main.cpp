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

// An exception that no one can catch (thrown on a thread, or by a
// library's initialiser as the invoice module is loaded beside a large
// document) still ends the run with a message and status 1, not an abort.
// Other threads may hold any lock: the message goes out in one write.
[[noreturn]] void oväntatSlut() {
    std::string text = "Internal error.";
    try {
        if (const std::exception_ptr fel = std::current_exception()) std::rethrow_exception(fel);
    } catch (const std::bad_alloc&) {
        text = outOfMemoryMessage();
    } catch (const std::exception& fel) {
        text = std::string("Internal error: ") + fel.what();
    } catch (...) {
    }
    text += '\n';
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
    // The latest-invoice job's failures to load its module or write its file,
    // and a signal before its line is out, arrive here as typed errors; other
    // failures a user can cause are reported where they happen. The last two
    // catches hold the line against anything else, so the run still ends
    // with a message and status 1 and never with a half-written file.
    try {
        return kör(args);
    } catch (const Modulfel& fel) {
        skrivFel(fel.what());
    } catch (const FileError& fel) {
        skrivFel(fel.what());
    } catch (const Avbrott& fel) {
        skrivFel(fel.what());
    } catch (const std::bad_alloc&) {
        skrivFel(outOfMemoryMessage());
    } catch (const std::exception& fel) {
        skrivFel(std::string("Internal error: ") + fel.what());
    } catch (...) {
        skrivFel("Internal error.");
    }
    return 1;
}
