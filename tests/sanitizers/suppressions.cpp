// Linked into every program of a sanitizer build: what the sanitizers cannot judge in the system's libraries.

// GLib is not instrumented and its locks are bare futexes, so the thread sanitizer sees its threads, and
// Fontconfig on them, allocate and copy but never synchronize. The first entries hide only the libc calls
// made directly by these libraries. Our own code stays checked for races and deadlocks, also where GLib calls
// it; a "race:" entry would not allow for that.
//
// GLib unlocks its recursive mutex in a tail call, which seems to come from whichever library called GLib,
// while the lock was hidden. The last entry drops that one kind of report, "unlock of an unlocked mutex".
extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:libglib-2.0.so\n"
           "called_from_lib:libgobject-2.0.so\n"
           "called_from_lib:libgio-2.0.so\n"
           "called_from_lib:libfontconfig.so\n"
           "mutex:pthread_mutex_unlock\n";
}

// Fontconfig keeps its caches by offsets, which the leak checker does not take for pointers.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
