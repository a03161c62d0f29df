-- SPDX-FileCopyrightText: 2026 Norvik
-- SPDX-License-Identifier: GPL-3.0-or-later
-- wrk's script for tools/bench-gomki-server: each thread sends new records, names of its own,
-- scores spread over the table. Given a rate and wrk's thread count (wrk ... URL -- RATE THREADS),
-- each thread spaces its requests evenly so that all together send RATE a second; a connection
-- waits for the next free moment after its answer. A thread that falls behind starts again from
-- now rather than sending the missed requests at once. wrk times each request from its sending,
-- so the wait is not counted in the latency.
local ffi = require("ffi")
ffi.cdef [[
struct bench_timespec { long tv_sec; long tv_nsec; };
int clock_gettime(int clock, struct bench_timespec *now);
]]
local CLOCK_MONOTONIC = 1
local clock = ffi.new("struct bench_timespec")

local function milliseconds()
    ffi.C.clock_gettime(CLOCK_MONOTONIC, clock)
    return tonumber(clock.tv_sec) * 1000 + tonumber(clock.tv_nsec) / 1e6
end

local threads = 0
function setup(thread)
    threads = threads + 1
    thread:set("id", threads)
end

local interval -- milliseconds between two requests of this thread
local next_request

local function paced_delay()
    local now = milliseconds()
    if not next_request or next_request < now then
        next_request = now
    end
    local wait = next_request - now
    next_request = next_request + interval
    return math.floor(wait)
end

function init(args)
    local rate, thread_count = tonumber(args[1]), tonumber(args[2])
    if rate and thread_count then
        interval = 1000 * thread_count / rate
        -- wrk waits before each request only when the script has this function: unpaced runs
        -- send at once, as before.
        delay = paced_delay
    end
end

local n = 0
function request()
    n = n + 1
    local score = (n * 7919 + id * 104729) % 100000
    local record = string.format("b%d-%d:Bench:%d:%d", id, n,
        bit.bnot(bit.lshift(score, 8)), bit.bnot(bit.lshift(score, 4)))
    return wrk.format("GET", "/cgi-bin/wpis.cgi?" .. record)
end
