/*
 * Program entry: passes the command line to app_host::process_main and returns its result.
 */
#include "host.hpp"

int main(int argc, char** argv) { return app_host::process_main(argc, argv); }
