/*
 * Declares low::Value and includes nothing, so High.h can include it.
 */
#pragma once
namespace low {
int Value();
}
