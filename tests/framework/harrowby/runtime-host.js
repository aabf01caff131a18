// A page that a learning-management system has launched, whose data model is an independent SCORM runtime
// of the version launched (loaded before this script), and the same wrapper as in host.js. It records each call that the wrapper
// makes of the runtime's API together with the error code that the runtime gives for it.

var console = { log() {}, info() {}, warn() {}, error() {}, debug() {} };
var lms = null;

function startAttempt(version, learnerName, learnerID, launchData) {
    const api = makeRuntime(version);
    if (version === "2004") {
        api.cmi.learner_name = learnerName;
        api.cmi.learner_id = learnerID;
    } else {
        api.cmi.core.student_name = learnerName;
        api.cmi.core.student_id = learnerID;
    }
    api.cmi.launch_data = launchData;
    lms = makePage(version, api);
}

function makeRuntime(version) {
    const settings = { autocommit: false, logLevel: 5 };
    return version === "2004" ? new Scorm2004API(settings) : new Scorm12API(settings);
}

function makePage(version, api) {
    const is2004 = version === "2004";
    const pick = (in12, in2004) => is2004 ? in2004 : in12;
    const paths = {
        location: pick("core.lesson_location", "location"),
        status: pick("core.lesson_status", "completion_status"),
        score: pick("core.score.raw", "score.raw"),
        time: pick("core.session_time", "session_time"),
        exit: pick("core.exit", "exit"),
        entry: pick("core.entry", "entry"),
        suspendData: "suspend_data",
    };
    const data = () => api.renderCMIToJSONObject().cmi;
    const text = value => value === undefined || value === null ? "" : String(value);
    const read = (record, path) => path.split(".").reduce((node, step) => node === undefined ? undefined : node[step], record);
    const functions = pick(
        { init: "LMSInitialize", get: "LMSGetValue", set: "LMSSetValue", commit: "LMSCommit", quit: "LMSFinish",
          code: "LMSGetLastError", text: "LMSGetErrorString" },
        { init: "Initialize", get: "GetValue", set: "SetValue", commit: "Commit", quit: "Terminate",
          code: "GetLastError", text: "GetErrorString" });

    const page = {
        version: version,
        api: api,
        functions: functions,
        /// "code function element" for each call that the runtime did not accept.
        errors: [],
        traces: [],
        /// What the data model held at each commit, by the keys of `paths`.
        commits: [],

        get state() { return api.isTerminated() ? "ended" : api.isInitialized() ? "running" : "new"; },
        call(name, ...values) {
            const answer = api[functions[name]](...values);
            const code = Number(api[functions.code]());
            if (code !== 0)
                page.errors.push(code + " " + functions[name] + " " + (values[0] || ""));
            if (name === "commit" && code === 0)
                page.commits.push(page.snapshot());
            return answer;
        },

        // For tests, which go by the keys of `paths`.
        snapshot() {
            const record = data();
            const values = {};
            Object.keys(paths).forEach(name => { values[name] = text(read(record, paths[name])); });
            return values;
        },
        peek: name => text(read(data(), paths[name])),
        objectives() {
            const objectives = data().objectives || {};
            return Object.keys(objectives).sort((a, b) => a - b).map(index => {
                const objective = objectives[index];
                return [objective.id, objective[pick("status", "completion_status")], objective.score.raw].join(" ");
            });
        },
        /// The next attempt, which carries on from what this one committed.
        resume() {
            const next = makeRuntime(version);
            // A new session starts with its own time and way out.
            const carried = data();
            const session = is2004 ? carried : carried.core;
            session.exit = "";
            session.session_time = is2004 ? "PT0H0M0S" : "00:00:00";
            session.entry = "resume";
            next.loadFromJSON(carried, "");
            const resumed = makePage(version, next);
            resumed.commits = page.commits;
            lms = resumed;
        },
    };
    return page;
}

var harrowby = {
    SCORM: {
        isAvailable: () => true,
        init: () => lms.call("init", ""),
        lmsVersion: () => lms.version,
        get: element => lms.call("get", element),
        set: (element, value) => lms.call("set", element, value),
        save: () => lms.call("commit", ""),
        quit: () => lms.call("quit", ""),
        debug: {
            getCode: () => lms.api[lms.functions.code](),
            getInfo: code => lms.api[lms.functions.text](code),
        },
    },
    UTILS: {
        trace: message => { lms.traces.push(message); },
    },
};
