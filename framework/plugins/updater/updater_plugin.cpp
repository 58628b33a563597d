#include "plugins/updater/updater_plugin.hpp"
