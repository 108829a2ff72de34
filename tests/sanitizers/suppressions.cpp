// Linked into every program of a sanitizer build: what the sanitizers cannot judge in the system's libraries.

// GLib is not instrumented and its locks are bare futexes, so the thread sanitizer sees its threads allocate
// and copy but never synchronize. These entries hide only the libc calls made directly by these libraries.
// Our own code stays fully checked, also where GLib calls it; a "race:" entry would not allow for that.
extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:libglib-2.0.so\n"
           "called_from_lib:libgobject-2.0.so\n"
           "called_from_lib:libgio-2.0.so\n";
}
