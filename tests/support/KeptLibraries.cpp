// Keeps every library that a test loads until the test has ended. SDL unloads the graphics driver as the last window
// closes, and what the driver still held then was reported as leaked, under frames that named no library, so that its
// leaks could not be told from the game's. Kept, what it holds stays reachable and is not reported; a library that
// truly leaks is named in every frame of its own, and `leaks.supp` can pass over it by name.
// Linked into the sanitizer build's tests only, where it stands in for the system's own call.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
