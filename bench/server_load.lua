-- wrk script for bench/server_load.sh: one mode per wrk run, chosen by the arguments after "--".
--
--   register PREFIX FILE  every request registers a new account PREFIX-<thread>-<n>@load.example;
--                         each answered account is written to FILE.<thread> as "EMAIL TOKEN"
--   signin FILE           signs in as the accounts of FILE, one after another
--   update FILE           posts UpdateGame for the accounts of FILE in turn, each with its token
--
-- wrk gives every thread a Lua state of its own: setup() numbers them so that registrations
-- from different threads never ask for the same address.

local password = "load password"
local next_thread = 0

function setup(thread)
  thread:set("thread_id", next_thread)
  next_thread = next_thread + 1
end

local accounts = {}
local turn = 0

local function read_accounts(path)
  local file = assert(io.open(path, "r"), "no accounts file " .. path)
  for line in file:lines() do
    local email, token = line:match("^(%S+) (%x+)$")
    if email then accounts[#accounts + 1] = { email = email, token = token } end
  end
  file:close()
  assert(#accounts > 0, "no accounts in " .. path)
end

-- The accounts in turn, starting at a different one in each thread.
local function next_account()
  turn = turn + 1
  return accounts[(turn + thread_id * 7) % #accounts + 1]
end

local function post(path, body, token)
  local headers = { ["Content-Type"] = "application/json" }
  if token then headers["Authorization"] = "Bearer " .. token end
  return wrk.format("POST", path, headers, body)
end

local modes = {}

function modes.register(args)
  local prefix, path = args[2], args[3]
  local out = assert(io.open(path .. "." .. thread_id, "w"))
  local n = 0
  request = function()
    n = n + 1
    local email = string.format("%s-%d-%d@load.example", prefix, thread_id, n)
    return post("/InsertMember", string.format('{"emailaddress":"%s","password":"%s"}', email, password))
  end
  response = function(status, _, body)
    if status ~= 200 then return end
    local email = body:match('"emailaddress":"([^"]*)"')
    local token = body:match('"token":"(%x+)"')
    if email and token then
      out:write(email, " ", token, "\n")
      out:flush()
    end
  end
end

function modes.signin(args)
  read_accounts(args[2])
  request = function()
    local account = next_account()
    return post("/User", string.format('{"emailaddress":"%s","password":"%s"}', account.email, password))
  end
end

function modes.update(args)
  read_accounts(args[2])
  local level = 0
  request = function()
    local account = next_account()
    level = level + 1
    local body = string.format(
      '{"emailaddress":"%s","gamelevels":%d,"gamelevelprogress":%.1f,"rankings":%d,"questid":%d,"complete":0}',
      account.email, level, (level % 1000) / 10.0, level % 50, level % 7)
    return post("/UpdateGame", body, account.token)
  end
end

function init(args)
  local mode = modes[args[1]]
  assert(mode, "mode register, signin or update")
  mode(args)
end

-- One line for the runner: completed requests, refused ones (4xx/5xx), socket errors, rate and
-- latency percentiles in milliseconds.
function done(summary, latency)
  local e = summary.errors
  io.write(string.format("RESULT requests=%d status_errors=%d socket_errors=%d rps=%.1f p50_ms=%.3f p99_ms=%.3f\n",
    summary.requests, e.status, e.connect + e.read + e.write + e.timeout,
    summary.requests / (summary.duration / 1e6), latency:percentile(50) / 1000.0,
    latency:percentile(99) / 1000.0))
end
