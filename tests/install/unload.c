// Loads the calculator as a web server does, draws charts, and unloads it with the connection still open.
// The second round shows that it starts afresh.
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>

static void Require(int condition, const char* what) {
    if (condition) return;
    fprintf(stderr, "unload: %s\n", what);
    exit(EXIT_FAILURE);
}

static void LoadUseAndUnload(const char* path) {
    void* library = dlopen(path, RTLD_NOW);
    // `dlerror()` is evaluated even after a successful load, but `Require` returns before it uses
    // the text.
    Require(library != NULL, dlerror());
    // `RTLD_NOLOAD` loads nothing and gives a handle only if the library is already in the
    // process, so null is the result wanted here.
    Require(!dlopen("libQt6Core.so.6", RTLD_NOW | RTLD_NOLOAD), "Qt was loaded");

    int (*connect)(const char*, const char*, const char*, const char*, const char*) =
        dlsym(library, "ConnectToKandoraDatabase");
    int (*newProperty)(void) = dlsym(library, "CreateProperty");
    int (*printCharts)(int) = dlsym(library, "Grafiken");
    int (*printReport)(int) = dlsym(library, "EstavioPDF");
    Require(connect && newProperty && printCharts && printReport, "a function is not exported");

    Require(connect("localhost", getenv("KANDORA_DB_USER"), "", "", "unload"), "no connection");
    const int property = newProperty();
    Require(printCharts(property) && printReport(property), "printing failed");

    // `dlclose` only gives up this handle, and a library that something else still holds stays
    // mapped, hence the check that follows. The function pointers must not be used from here on.
    dlclose(library);
    Require(!dlopen(path, RTLD_NOW | RTLD_NOLOAD), "the library is still loaded");
}

int main(int argc, char** argv) {
    Require(argc == 2, "name the library");
    LoadUseAndUnload(argv[1]);
    LoadUseAndUnload(argv[1]);
    return EXIT_SUCCESS;
}
