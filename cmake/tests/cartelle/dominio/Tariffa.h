/*
 * Offers the rate calculation as plain integers, with no Qt dependency.
 */
#pragma once

int tariffa(int colli);
