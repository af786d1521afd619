#pragma once
// XML reading for the game: a parsed document and views of its elements.
#include "engine/storage/xml_document.hpp"
#include "engine/storage/xml_element.hpp"
