/*
 * Prepares the standard streams before the application object opens anything, then runs it.
 */
#include "app/App.h"
#include "files/StandardStreams.h"

int main(int argc, char **argv)
{
    prepareStandardStreams();
    App app(argc, argv);
    return app.run();
}
