// Keeps every library that a test loads until the test has ended. The graphics driver leaks, and SDL unloads it as the
// last window closes: the leak report that follows could then name none of the driver's frames, nor tell its leaks
// from the game's. Kept, the driver is named in every frame of its own, and `leaks.supp` passes over it by name.
// Linked into the sanitizer build's tests only, where it stands in for the system's own call.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
