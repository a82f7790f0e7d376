#include "Archivdaten.h"
